/*
 * Maps points between a rect's local space and the screen through one 3 x 3 matrix, and tests hits
 * by taking the screen point back into local space. That keeps the bounds test a plain comparison
 * even when the rect is rotated.
 */
#include "engine/ui/ui_frame.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

glm::vec2 UiFrame::ToScreen(glm::vec2 local) const {
  const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
  return {p.x, p.y};
}

bool UiFrame::ToLocal(glm::vec2 screen, glm::vec2& local) const {
  const float determinant = glm::determinant(toScreen);
  // A rect scaled to nothing has no inverse; it reports failure, leaves local untouched and so
  // contains no point.
  if (!std::isfinite(determinant) || std::abs(determinant) < 1e-12f) return false;
  const glm::vec3 p = glm::inverse(toScreen) * glm::vec3(screen, 1.0f);
  local = {p.x, p.y};
  return true;
}

bool UiFrame::Contains(glm::vec2 screenPoint) const {
  glm::vec2 local;
  if (!ToLocal(screenPoint, local)) return false;
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

// Matrix columns come first in the index, so this is the angle of the local x axis on screen: a
// first column of (0, 2) gives a quarter turn, and a scale of 2 below.
float UiFrame::screenRotation() const { return std::atan2(toScreen[0][1], toScreen[0][0]); }

glm::vec2 UiFrame::screenScale() const {
  return {glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1]))};
}

}  // namespace engine
