// What the autoplay driver sees of a running race: where the player's car is across the
// road, where the road ends on either side, and the cars around it, in the player's frame
// (lateral offsets as the car's carrier measures them, distances along its way forward).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/world.h"

namespace autoplay {

struct CarNearby {
  float ahead = 0.0f;    // units along the track in front of the player's car (negative: behind)
  float lateral = 0.0f;  // offset across the road, as the player's lateral carrier measures it
};

struct Obstacle {
  float ahead = 0.0f;      // units in front of the player's car, straight ahead
  float lateral = 0.0f;    // offset across the road of its middle
  float halfWidth = 0.5f;  // half its size across the road
};

struct RoadGap {
  float lateral = 0.0f;   // offset across the road
  float distance = 0.0f;  // where along the track, as the player's `distance` counts
};

// Where the ground ends on a side of the road with no wall: a shove past it is a fall.
struct OpenEdge {
  float ahead = 0.0f;    // units along the track in front of the player's car (negative: behind)
  float lateral = 0.0f;  // offset across the road of the last ground, as the player's carrier measures it
};

struct RaceView {
  bool racing = false;            // the player may steer: the race has started and is not over
  float lateral = 0.0f;           // the player's offset across the road
  float roadLeft = 0.0f;          // offset of the road's left edge at the car (< lateral)
  float roadRight = 0.0f;         // offset of the road's right edge at the car (> lateral)
  float pixelsPerStep = 1.0f;     // the controller's drag divisor, lingMingDuType2
  std::vector<CarNearby> cars;    // the AI cars
  std::vector<Obstacle> obstacles;  // things on the road that hide a car that hits them
  float distance = 0.0f;          // how far the player's car has come along the track
  std::vector<RoadGap> gaps;      // breaks in the road just ahead, within reach across it
  std::vector<OpenEdge> openEdges;  // along the road from just behind to well ahead, sides without a wall
};

// Looks at the race scene: the player's car "Game_Part/Player" with its controller and
// track follower, the AI cars on the same track, the obstacles near it ("Obstacle" layer),
// the road under the car ("Ground" layer) and the walls beside it ("Wall" layer), near and
// along the track ahead. Empty when no race is loaded.
std::optional<RaceView> SeeRace(engine::World& world);

}  // namespace autoplay
