/*
 * Opens the camera's vertical angle on screens narrower than 9:16, working each frame from the
 * angle saved at start, so the widening never builds up.
 */
#include "scenes/showcase_framing.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/render/screen.h"

namespace scenes {

namespace {
constexpr float kDesignAspect = 9.0f / 16.0f;
}  // namespace

float ShowcaseFraming::FieldOfViewFor(float fieldOfView, float aspect) {
  if (!(aspect > 0.0f) || aspect >= kDesignAspect) return fieldOfView;
  // Width follows the tangent, not the angle: 40 degrees at aspect 0.45 gives 0.364 * 1.25 =
  // 0.455, about 48.9 degrees.
  const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f) * kDesignAspect / aspect;
  return glm::degrees(2.0f * std::atan(halfHeight));
}

void ShowcaseFraming::Start() {
  if (engine::Camera* eye = camera.get()) designed_ = eye->fieldOfView;
  LateUpdate();
}

void ShowcaseFraming::LateUpdate() {
  engine::Camera* eye = camera.get();
  const glm::ivec2 screen = engine::Screen::size();
  if (!eye || screen.y <= 0) return;
  eye->fieldOfView = FieldOfViewFor(designed_, static_cast<float>(screen.x) / static_cast<float>(screen.y));
}

}  // namespace scenes
