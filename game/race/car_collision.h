// A car's contact handler: bumps, shoves, obstacles, rockets and falling off the road.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "game/race/car_rig.h"

class CarCollision final : public engine::Behaviour<CarCollision> {
 public:
  // The fall-off watch, run by the player's controller each frame while racing.
  void OnUpdate() { OutLoadAction(); }
  // The off-road check and fall, run by the AI driver each frame while racing.
  // TODO(contact): bumps, shoves and falls arrive with contact on the road (docs/roadmap.md).
  void OutLoadAction() {}

  int state = kHeadingStraight;                    // lateral heading code
  engine::Handle<engine::Transform> carModel;      // the visible model that tilts when the car falls
  bool isAiCar = false;                            // set on AI cars' handlers, clear on the player's
};
