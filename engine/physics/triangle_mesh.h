// The triangles of a mesh collider, in the mesh's own space, sorted into a small bounding
// volume tree so that a ray against a detailed car tests a few dozen triangles, not all of
// them. Built once from positions and indices; immutable afterwards, so colliders on many
// objects can share one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/aabb.h"

namespace engine {

class TriangleMesh {
 public:
  struct Hit {
    float distance = 0.0f;      // along the ray, in units of its direction's length
    glm::vec3 normal{0.0f};     // the triangle's unit normal, turned to face the ray
    std::uint32_t triangle = 0; // index of the triangle in the indices it was built from
  };

  // Indices are read three to a triangle; a trailing one or two, and triangles naming a
  // vertex that does not exist, are left out.
  TriangleMesh(std::span<const glm::vec3> positions, std::span<const std::uint32_t> indices);
  static std::shared_ptr<const TriangleMesh> Empty();

  std::size_t triangleCount() const { return triangles_.size(); }
  // The box round every triangle; a zero box at the origin when there are none.
  const Aabb& bounds() const { return bounds_; }

  // The nearest triangle the ray meets within maxDistance, from either side (a collider
  // does not know which faces its mesh draws). `direction` need not be unit length.
  bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, Hit& hit) const;

 private:
  struct Triangle {
    glm::vec3 a, ab, ac;  // a corner and the edges from it, ready for the ray test
    std::uint32_t source = 0;
  };
  // Leaves hold up to kLeafSize triangles from `first`; inner nodes hold `count` 0 and
  // their children at index + 1 and `first`.
  struct Node {
    Aabb box;
    std::uint32_t first = 0;
    std::uint32_t count = 0;
  };
  static constexpr std::uint32_t kLeafSize = 4;

  std::uint32_t Build(std::uint32_t begin, std::uint32_t end, std::vector<glm::vec3>& centres);

  std::vector<Triangle> triangles_;
  std::vector<Node> nodes_;
  Aabb bounds_;
};

}  // namespace engine
