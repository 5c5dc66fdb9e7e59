// What sets one race scene apart from another, and the kit that lays a race scene out
// from it: timer driver, sun, track, cars, camera rig, panels, level part and game flow.
#pragma once

#include <vector>

#include "engine/math/types.h"
#include "scenes/content/track_shapes.h"
#include "scenes/race/race_cars.h"

namespace scenes {

struct RaceLayout {
  TrackShape track;                  // shape, length, width and look of the loop
  int laps = 1;                      // the level part's targetRing
  bool reverse = false;              // the cars run the loop backwards
  GridPlace player;                  // the player's grid place and set speed
  std::vector<GridPlace> rivals;     // one per AI car, each with its own speed
  float fasterSpeed = 22.0f;         // pace control: target of a rival that fell behind
  float slowerSpeed = 18.0f;         // pace control: target of a rival that got ahead
  engine::Vector3 cameraOffset{0.0f, 4.5f, -9.0f};  // behind and above the player's car
  bool steeringHint = false;         // a new player is shown how to steer
};

// Lays the race out in the scene being built. Distances in the layout count along the way
// the race is driven, so grid places behind the line are negative in a reverse race too.
void BuildRaceScene(const RaceLayout& layout);

}  // namespace scenes
