// Swings a shader's dissolve value ("_Fill") back and forth between two limits on a sine, for
// glowing and fading pick-ups and panels.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/material.h"

class PingpongDissolve final : public engine::Behaviour<PingpongDissolve> {
 public:
  static constexpr const char* kProperty = "_Fill";

  void Start() override;
  void Update() override;

  // The value at game time `t`: from minValue up to maxValue and back.
  float FillAt(float t) const;

  float minValue = 0.0f;
  float maxValue = 1.0f;
  float freq = 1.0f;   // radians per second
  float phase = 0.0f;  // radians
  float fill = 0.0f;   // the current value; the scene gives the one written on start
  float range = 0.0f;  // maxValue - minValue, worked out on start
  std::vector<std::shared_ptr<engine::Material>> mat;

 private:
  void Write() const;
};
