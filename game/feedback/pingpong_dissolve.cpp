/*
 * Start writes the scene's own fill first; from then on Update replaces it with the sine's value.
 */
#include "game/feedback/pingpong_dissolve.h"

#include <cmath>

#include "engine/core/time.h"

void PingpongDissolve::Start() {
  Write();
  range = maxValue - minValue;
}

void PingpongDissolve::Update() {
  fill = FillAt(engine::Time::time());
  Write();
}

// The sine is shifted to 0..2 and halved: limits 0.2 and 0.8 give 0.5 at sine 0.
float PingpongDissolve::FillAt(float t) const { return minValue + range * 0.5f * (std::sin(freq * t + phase) + 1.0f); }

void PingpongDissolve::Write() const {
  for (const auto& material : mat)
    if (material) material->SetFloat(kProperty, fill);
}
