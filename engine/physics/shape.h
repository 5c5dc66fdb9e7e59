// Collider shapes as a scene describes them (in the collider's own space), and the same
// shapes placed in the world by a position, rotation and scale.
#pragma once

#include "engine/physics/aabb.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

class TriangleMesh;

// Every switch over it names each value.
enum class ShapeType : std::uint8_t { Box, Sphere, Capsule, Mesh };

struct ColliderShape {
  ShapeType type = ShapeType::Box;
  glm::vec3 center{0.0f};  // offset from the collider's origin, in its local space
  glm::vec3 size{1.0f};    // box: full edge lengths
  float radius = 0.5f;     // sphere and capsule
  float height = 2.0f;     // capsule: tip to tip, caps included
  int direction = 1;       // capsule: the local axis it runs along (0 x, 1 y, 2 z)
  // mesh: its triangles, in the collider's local space (`center` is not used). Ray casts
  // meet the triangles; contacts and overlaps see the box round them.
  std::shared_ptr<const TriangleMesh> mesh;

  // Inline: the physics system asks every collider for its shape at every step, to see
  // whether it changed.
  static ColliderShape Box(glm::vec3 center, glm::vec3 size) {
    ColliderShape shape;
    shape.type = ShapeType::Box;
    shape.center = center;
    shape.size = size;
    return shape;
  }
  static ColliderShape Sphere(glm::vec3 center, float radius) {
    ColliderShape shape;
    shape.type = ShapeType::Sphere;
    shape.center = center;
    shape.radius = radius;
    return shape;
  }
  static ColliderShape Mesh(std::shared_ptr<const TriangleMesh> triangles) {
    ColliderShape shape;
    shape.type = ShapeType::Mesh;
    shape.mesh = std::move(triangles);
    return shape;
  }
  static ColliderShape Capsule(glm::vec3 center, float radius, float height, int direction) {
    ColliderShape shape;
    shape.type = ShapeType::Capsule;
    shape.center = center;
    shape.radius = radius;
    shape.height = height;
    shape.direction = direction;
    return shape;
  }

  // Finite, non-negative sizes, a capsule axis of 0, 1 or 2, and a mesh's triangles.
  bool IsUsable() const;
  bool SameAs(const ColliderShape& other) const {
    return type == other.type && center == other.center && size == other.size && radius == other.radius &&
           height == other.height && direction == other.direction && mesh == other.mesh;
  }
};

// Where a collider sits: its object's world position, rotation and lossy scale.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 scale{1.0f};
};

// A shape resolved into world space; only the fields of its type are meaningful. A mesh
// is placed as the box round its triangles (centre, axes, half extents), which is what
// contacts and overlaps test, and keeps its pose for ray casts against the triangles.
struct WorldShape {
  ShapeType type = ShapeType::Box;
  glm::vec3 center{0.0f};       // box and sphere centre, capsule segment midpoint
  glm::mat3 axes{1.0f};         // box and mesh: its local x, y, z as world unit vectors (columns)
  glm::vec3 halfExtents{0.0f};  // box and mesh
  float radius = 0.0f;          // sphere and capsule
  glm::vec3 segmentStart{0.0f};  // capsule: ends of the core segment; the surface is
  glm::vec3 segmentEnd{0.0f};    // every point at `radius` from it
  const TriangleMesh* mesh = nullptr;  // mesh: kept alive by the collider's ColliderShape
  glm::vec3 meshOrigin{0.0f};          // mesh: its pose's position, rotation (axes) and
  glm::vec3 meshScale{1.0f};           // scale, which take a ray into the mesh's own space

  static WorldShape Box(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents);
  static WorldShape Sphere(glm::vec3 center, float radius);
  static WorldShape Capsule(glm::vec3 segmentStart, glm::vec3 segmentEnd, float radius);

  void Translate(glm::vec3 offset);
};

// Box sizes scale per axis; spheres take the largest absolute scale component and
// capsules the largest of the two across their axis, so round shapes stay round.
WorldShape PlaceShape(const ColliderShape& shape, const Pose& pose);

Aabb ShapeBounds(const WorldShape& shape);

// No component is infinite or not a number: what a pose or a shape must be to be placed.
// Inline: every moved collider's pose is checked with it.
inline bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Both of the above at once, for a collider that moves every step: worked out together,
// the placed shape stays in registers on its way to the bounds.
void PlaceShapeWithBounds(const ColliderShape& shape, const Pose& pose, WorldShape& world, Aabb& bounds);

// A box collider to place: its shape and pose, and where its placed shape and bounds go.
struct BoxPlacement {
  const ColliderShape* shape;
  const Pose* pose;
  WorldShape* world;
  Aabb* bounds;
};
// Many boxes placed at once, four side by side: what PlaceShapeWithBounds gives each of
// them, bit for bit.
void PlaceBoxesWithBounds(const BoxPlacement* boxes, std::size_t count);

}  // namespace engine
