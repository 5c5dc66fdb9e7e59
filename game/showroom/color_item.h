// One body part's paint: writes the paint wave's values into the part's own material.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/render/material.h"

class ColorItem final : public engine::Behaviour<ColorItem> {
 public:
  std::shared_ptr<engine::Material> material;  // the part's own copy, taken on start

  void Start() override;

  void SetStartPoint(const engine::Vector3& point);  // where the wave starts, world
  void SetTargetColor(engine::Color color);          // the colour the wave spreads
  void SetOffset(float offset);                      // the wave's progress
  void SetMainColor(engine::Color color);            // the colour outside the wave
};
