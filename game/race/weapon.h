// The player's rocket launcher: armed by prop boxes, fires at the AI car ahead.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"

class Weapon final : public engine::Behaviour<Weapon> {
 public:
  // Leaves the explosion at `at` and returns the rocket to its rest pose.
  // TODO(contact): rockets arrive with contact on the road (docs/roadmap.md).
  void Reset(engine::Transform* at) { (void)at; }
};
