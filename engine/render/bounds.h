// An axis-aligned box (min and max corner) used for mesh bounds and frustum culling.
#pragma once

#include <glm/glm.hpp>

namespace engine {

struct Bounds {
  glm::vec3 min{0.0f};  // smallest corner
  glm::vec3 max{0.0f};  // largest corner

  glm::vec3 Center() const { return (min + max) * 0.5f; }
  glm::vec3 Size() const { return max - min; }
  void Encapsulate(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

// The box that holds `local` after it is moved by `transform` (the box grows under rotation).
inline Bounds TransformBounds(const Bounds& local, const glm::mat4& transform) {
  // Each column's contribution is split into its smallest and largest part along every
  // axis, which gives the tight box of the eight transformed corners without visiting them.
  glm::vec3 translation(transform[3]);
  Bounds result{translation, translation};
  for (int column = 0; column < 3; ++column) {
    glm::vec3 axis(transform[column]);
    glm::vec3 low = axis * local.min[column];
    glm::vec3 high = axis * local.max[column];
    result.min += glm::min(low, high);
    result.max += glm::max(low, high);
  }
  return result;
}

}  // namespace engine
