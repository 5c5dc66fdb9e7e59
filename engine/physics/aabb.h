// Axis-aligned boxes in world space: the broad phase's currency, and the ray-box
// test it runs at every tree node.
#pragma once

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

struct Aabb {
  glm::vec3 min{0.0f};  // lowest corner
  glm::vec3 max{0.0f};  // highest corner

  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y &&
           max.y >= other.min.y && min.z <= other.max.z && max.z >= other.min.z;
  }
  bool Contains(const Aabb& inner) const {
    return min.x <= inner.min.x && min.y <= inner.min.y && min.z <= inner.min.z &&
           max.x >= inner.max.x && max.y >= inner.max.y && max.z >= inner.max.z;
  }
  Aabb Grown(float margin) const { return Aabb{min - glm::vec3(margin), max + glm::vec3(margin)}; }
  // Half the surface area: the insertion cost the tree minimises.
  float Cost() const {
    const glm::vec3 d = max - min;
    return d.x * d.y + d.y * d.z + d.z * d.x;
  }
};

inline Aabb Union(const Aabb& a, const Aabb& b) {
  return Aabb{glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

// A ray prepared for many box tests: the inverse direction is computed once.
struct RaySegment {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
  glm::vec3 inverseDirection{0.0f};

  RaySegment(glm::vec3 rayOrigin, glm::vec3 unitDirection) : origin(rayOrigin), direction(unitDirection) {
    // A huge finite value instead of infinity keeps 0 * inverse at 0 rather than NaN.
    for (int axis = 0; axis < 3; ++axis) {
      const float d = direction[axis];
      inverseDirection[axis] = std::abs(d) > 1e-20f ? 1.0f / d : (d < 0.0f ? -1e30f : 1e30f);
    }
  }

  // Distance at which the ray enters the box (0 when it starts inside), or a negative
  // value when it misses it within maxDistance.
  float EntryDistance(const Aabb& box, float maxDistance) const {
    const glm::vec3 t1 = (box.min - origin) * inverseDirection;
    const glm::vec3 t2 = (box.max - origin) * inverseDirection;
    const glm::vec3 near = glm::min(t1, t2);
    const glm::vec3 far = glm::max(t1, t2);
    const float enter = std::max(std::max(near.x, near.y), std::max(near.z, 0.0f));
    const float exit = std::min(std::min(far.x, far.y), std::min(far.z, maxDistance));
    return enter <= exit ? enter : -1.0f;
  }
};

}  // namespace engine
