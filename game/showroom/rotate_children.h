// Spins each direct child about its own up axis at a speed of its own, drawn once: the
// showroom's slowly turning decorations. The speeds are degrees per frame, as designed.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

class RotateChildren final : public engine::Behaviour<RotateChildren> {
 public:
  std::vector<engine::Handle<engine::Transform>> children;  // its direct children, on start
  int count = 0;
  float minSpeed = 0.1f;  // slowest spin, degrees per frame
  float maxSpeed = 0.3f;  // fastest spin, degrees per frame
  std::vector<float> speeds;  // each child's spin

  void Start() override;
  void Update() override;
};
