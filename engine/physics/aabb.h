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

// Spelled out per component: the tree calls this at every level of every insertion.
inline Aabb Union(const Aabb& a, const Aabb& b) {
  return Aabb{{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y), std::min(a.min.z, b.min.z)},
              {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y), std::max(a.max.z, b.max.z)}};
}

// A ray prepared for many box tests: the inverse direction is computed once.
struct RaySegment {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length, or distances count in its lengths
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
    // Written per axis: the vector helpers go through function pointers the compiler
    // does not always see through, and this test runs at every tree node.
    float enter = 0.0f;
    float exit = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
      const float low = (box.min[axis] - origin[axis]) * inverseDirection[axis];
      const float high = (box.max[axis] - origin[axis]) * inverseDirection[axis];
      enter = std::max(enter, std::min(low, high));
      exit = std::min(exit, std::max(low, high));
    }
    return enter <= exit ? enter : -1.0f;
  }
};

}  // namespace engine
