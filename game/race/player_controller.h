// Drives the player's car: builds its body from the car chosen in the garage, steers it
// sideways by a one-finger drag, stops the sideways move at walls, and runs the car's
// per-frame work while the race runs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

namespace Korvane {

class PlayerController final : public engine::Behaviour<PlayerController> {
 public:
  engine::Handle<engine::Transform> horizontalAni;  // the lateral carrier
  bool isPause = false;                             // set by the contact handler: no steering, no follower tick
  int rankingNum = 0;                               // cars that have finished, the player included
};

}  // namespace Korvane
