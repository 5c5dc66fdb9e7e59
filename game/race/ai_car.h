// Drives an AI car: holds and switches lanes by probing for road and cars beside it, and
// stops at the end of the race.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

class AICar final : public engine::Behaviour<AICar> {
 public:
  engine::Handle<engine::Transform> carHorizontal;  // the lateral carrier
  bool isInvincibilityState = false;                // no lane decisions and no sideways steps
  bool isMove = true;                               // false: no sideways steps
  engine::Handle<engine::GameObject> model;         // the car's own body, ignored by its probes
};
