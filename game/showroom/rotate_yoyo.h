// Swings its object between where it starts and `targetAngle` without end, each leg
// `duration` seconds, easing in and out: a decoration that rocks gently.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

class RotateYoyo final : public engine::Behaviour<RotateYoyo> {
 public:
  engine::Handle<engine::Transform> cacheTransform;  // its own transform
  float duration = 4.0f;                             // one swing, seconds
  engine::Vector3 targetAngle{0.0f};                 // local Euler angles at the far end, degrees

  void Start() override;
  void Rotate();
};
