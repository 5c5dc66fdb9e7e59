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

// A stretch where the wall on one side stops: a car shoved off the road there falls into
// the water channel beside it.
struct WallGap {
  float from = 0.0f;   // distance along the path where the wall stops, less than `to`
  float to = 0.0f;     // where it stands again
  float side = -1.0f;  // -1: the left of the path's own direction, +1: its right (swapped for a reverse race)
};

// How a track is dressed: its road, kerbs, walls and sky.
struct TrackStyle {
  float roadWidth = 11.0f;                // edge to edge, in units
  RoadStyle road = RoadStyle::Grey;       // which asphalt texture
  SkyPalette sky;                         // the sky's gradient
  engine::Color wallColor;                // main colour of the low walls
  engine::Color wallStripeColor;          // every other wall panel
  engine::Color sceneryLeafColor;         // the trees' main green
  std::uint64_t scenerySeed = 1;          // where the trees and rocks go
  std::vector<WallGap> wallGaps;          // where the walls break off, none on a forgiving track
  std::vector<float> arches;              // distances where a banner arch spans the road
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
