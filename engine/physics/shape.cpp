#include "engine/physics/shape.h"

#include "engine/physics/triangle_mesh.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Written field by field into the shape it is given, so that a collider moved every step
// is placed where it lives rather than built aside and copied over.
inline void PlaceBox(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents, WorldShape& shape) {
  shape.type = ShapeType::Box;
  shape.center = center;
  shape.axes = glm::mat3_cast(glm::normalize(rotation));
  shape.halfExtents = glm::abs(halfExtents);
  shape.radius = 0.0f;
  shape.segmentStart = glm::vec3(0.0f);
  shape.segmentEnd = glm::vec3(0.0f);
  shape.mesh = nullptr;
}

// The placed centre: most colliders sit on their object's origin, and turning a zero
// offset is wasted work on every move.
inline glm::vec3 PlacedCenter(const ColliderShape& shape, const Pose& pose) {
  const bool centred = shape.center == glm::vec3(0.0f);
  return centred ? pose.position : pose.position + pose.rotation * (pose.scale * shape.center);
}

// Without a branch per component: the signs of a turned box's axes are as good as random,
// and the branches glm's abs takes were mispredicted on most moved colliders. Only the
// sign of a zero can differ from glm's, and it adds up to the same bounds.
inline glm::vec3 Magnitudes(glm::vec3 v) { return glm::vec3(std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)); }

WorldShape PlaceCapsule(const ColliderShape& shape, const Pose& pose, glm::vec3 center) {
  const int axis = shape.direction;
  const glm::vec3 scale = glm::abs(pose.scale);
  const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  const float radius = shape.radius * across;
  const float halfSegment = std::max(0.0f, 0.5f * shape.height * scale[axis] - radius);
  glm::vec3 localAxis(0.0f);
  localAxis[axis] = 1.0f;
  const glm::vec3 worldAxis = pose.rotation * localAxis;
  return WorldShape::Capsule(center - worldAxis * halfSegment, center + worldAxis * halfSegment, radius);
}

}  // namespace

bool ColliderShape::IsUsable() const {
  if (!IsFinite(center)) return false;
  switch (type) {
    case ShapeType::Box:
      return IsFinite(size) && size.x >= 0.0f && size.y >= 0.0f && size.z >= 0.0f;
    case ShapeType::Sphere:
      return std::isfinite(radius) && radius >= 0.0f;
    case ShapeType::Capsule:
      return std::isfinite(radius) && radius >= 0.0f && std::isfinite(height) && height >= 0.0f &&
             direction >= 0 && direction <= 2;
    case ShapeType::Mesh:
      return mesh != nullptr;
  }
  return false;
}

WorldShape WorldShape::Box(glm::vec3 center, glm::quat rotation, glm::vec3 halfExtents) {
  WorldShape shape;
  PlaceBox(center, rotation, halfExtents, shape);
  return shape;
}

WorldShape WorldShape::Sphere(glm::vec3 center, float radius) {
  WorldShape shape;
  shape.type = ShapeType::Sphere;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

WorldShape WorldShape::Capsule(glm::vec3 segmentStart, glm::vec3 segmentEnd, float radius) {
  WorldShape shape;
  shape.type = ShapeType::Capsule;
  shape.center = 0.5f * (segmentStart + segmentEnd);
  shape.segmentStart = segmentStart;
  shape.segmentEnd = segmentEnd;
  shape.radius = radius;
  return shape;
}

void WorldShape::Translate(glm::vec3 offset) {
  center += offset;
  segmentStart += offset;
  segmentEnd += offset;
  meshOrigin += offset;
}

namespace {

// The box round the triangles, placed like a box collider, and the pose for ray casts.
WorldShape PlaceMesh(const ColliderShape& shape, const Pose& pose) {
  const Aabb& local = shape.mesh->bounds();
  const glm::vec3 localCenter = 0.5f * (local.min + local.max);
  WorldShape placed = WorldShape::Box(pose.position + pose.rotation * (pose.scale * localCenter), pose.rotation,
                                      0.5f * (local.max - local.min) * glm::abs(pose.scale));
  placed.type = ShapeType::Mesh;
  placed.mesh = shape.mesh.get();
  placed.meshOrigin = pose.position;
  placed.meshScale = pose.scale;
  return placed;
}

}  // namespace

WorldShape PlaceShape(const ColliderShape& shape, const Pose& pose) {
  const glm::vec3 center = PlacedCenter(shape, pose);
  const glm::vec3 scale = glm::abs(pose.scale);
  switch (shape.type) {
    case ShapeType::Box:
      return WorldShape::Box(center, pose.rotation, 0.5f * shape.size * scale);
    case ShapeType::Sphere:
      return WorldShape::Sphere(center, shape.radius * std::max(scale.x, std::max(scale.y, scale.z)));
    case ShapeType::Capsule:
      return PlaceCapsule(shape, pose, center);
    case ShapeType::Mesh:
      return PlaceMesh(shape, pose);
  }
  return WorldShape::Sphere(center, 0.0f);
}

Aabb ShapeBounds(const WorldShape& shape) {
  switch (shape.type) {
    case ShapeType::Box:
    case ShapeType::Mesh: {
      const glm::mat3& a = shape.axes;
      const glm::vec3 h = shape.halfExtents;
      const glm::vec3 extent = Magnitudes(a[0]) * h.x + Magnitudes(a[1]) * h.y + Magnitudes(a[2]) * h.z;
      return Aabb{shape.center - extent, shape.center + extent};
    }
    case ShapeType::Sphere:
      return Aabb{shape.center - glm::vec3(shape.radius), shape.center + glm::vec3(shape.radius)};
    case ShapeType::Capsule: {
      const glm::vec3 r(shape.radius);
      return Aabb{glm::min(shape.segmentStart, shape.segmentEnd) - r,
                  glm::max(shape.segmentStart, shape.segmentEnd) + r};
    }
  }
  return Aabb{shape.center, shape.center};
}

void PlaceShapeWithBounds(const ColliderShape& shape, const Pose& pose, WorldShape& world, Aabb& bounds) {
  if (shape.type == ShapeType::Box) {
    PlaceBox(PlacedCenter(shape, pose), pose.rotation, 0.5f * shape.size * glm::abs(pose.scale), world);
  } else {
    world = PlaceShape(shape, pose);
  }
  bounds = ShapeBounds(world);
}

}  // namespace engine
