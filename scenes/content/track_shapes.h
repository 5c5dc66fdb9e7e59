// The shapes of the game's closed tracks, as anchor points in world space (y up), from
// which the track path, the road mesh and the scenery are built, and how each one looks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "scenes/content/textures.h"

namespace scenes {

// An oval of about 600 units for tests and benchmarks: two 180-unit straights joined by
// half circles of radius 38.
std::vector<engine::Vector3> TestTrackPoints();

// How a track is dressed: its road, kerbs, walls and sky.
struct TrackStyle {
  float roadWidth = 11.0f;                // edge to edge, in units
  RoadStyle road = RoadStyle::Grey;       // which asphalt texture
  SkyPalette sky;                         // the sky's gradient
  engine::Color wallColor;                // main colour of the low walls
  engine::Color wallStripeColor;          // every other wall panel
  engine::Color sceneryLeafColor;         // the trees' main green
  std::uint64_t scenerySeed = 1;          // where the trees and rocks go
};

struct TrackShape {
  std::string name;                      // the scene's name: "GuideLevel", "Level1" ...
  std::vector<engine::Vector3> anchors;  // smooth loop through these, flat at y = 0
  float targetLength = 0.0f;             // the loop's length the anchors are scaled to
  TrackStyle style;
};

TrackShape GuideLevelTrack();  // short, wide, forgiving oval
TrackShape Level1Track();      // a few sweeping bends
TrackShape Level2Track();      // an S-bend and a hairpin
TrackShape Level3Track();      // a long back straight and a chicane
// All four in the order the game unlocks them.
std::vector<TrackShape> RaceTracks();

}  // namespace scenes
