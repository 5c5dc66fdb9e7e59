/*
 * Casts a unit-length ray against one placed shape and reports the nearest hit within a maximum
 * distance. RaycastShape picks the test by shape type; the capsule test is put together from a
 * cylinder side and two spheres, and the mesh test moves the ray into mesh space and hands it to
 * TriangleMesh. The tests share no state and write the hit just when they return true, so a miss
 * leaves the caller's earlier result untouched.
 */
#include "engine/physics/ray_tests.h"

#include "engine/physics/segment.h"
#include "engine/physics/triangle_mesh.h"

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kParallel = 1e-8f;

// Answers for an origin inside a shape or on its surface; the distance limit is not consulted.
bool StartsInside(const ShapeRay& ray, RayShapeHit& hit) {
  hit.distance = 0.0f;
  hit.normal = -ray.direction;
  return true;
}

// The side of the capsule between its two caps, as an infinite cylinder clipped to the segment.
bool RaycastCylinderSide(const WorldShape& capsule, const ShapeRay& ray, float maxDistance, RayShapeHit& hit) {
  const glm::vec3 axis = capsule.segmentEnd - capsule.segmentStart;
  const glm::vec3 offset = ray.origin - capsule.segmentStart;
  const float axisLength2 = glm::dot(axis, axis);
  const float alongOffset = glm::dot(offset, axis);
  const float alongDirection = glm::dot(ray.direction, axis);
  // A core this short has no usable axis; the two cap spheres then stand for the whole capsule.
  if (axisLength2 < kParallel) return false;
  // The quadratic is multiplied through by the squared axis length, so the axis needs no
  // normalising. For a core from (0,0,0) to (0,2,0), radius 1, and a ray from (-3,1,0) along +x: a
  // = 4, b = -12, c = 32, the discriminant is 16 and t = (12 - 4) / 4 = 2.
  const float a = axisLength2 - alongDirection * alongDirection;
  // A ray almost along the axis can enter only through a cap, and a is about to be a divisor.
  if (a < kParallel * axisLength2) return false;
  const float b = axisLength2 * glm::dot(offset, ray.direction) - alongOffset * alongDirection;
  const float c = axisLength2 * (glm::dot(offset, offset) - capsule.radius * capsule.radius) -
                  alongOffset * alongOffset;
  const float discriminant = b * b - a * c;
  if (discriminant < 0.0f) return false;
  const float t = (-b - std::sqrt(discriminant)) / a;
  // RaycastCapsule has already ruled out a start inside the capsule, so if t is negative any hit
  // has to come from a cap.
  if (t < 0.0f || t > maxDistance) return false;
  // Scaled like the quadratic: 0 is the start of the core and axisLength2 its end.
  const float along = alongOffset + t * alongDirection;
  if (along < 0.0f || along > axisLength2) return false;
  const glm::vec3 point = ray.origin + ray.direction * t;
  const glm::vec3 core = capsule.segmentStart + axis * (along / axisLength2);
  hit.distance = t;
  hit.normal = (point - core) / capsule.radius;
  return true;
}

}  // namespace

bool RaycastBox(const WorldShape& box, const ShapeRay& ray, float maxDistance, RayShapeHit& hit) {
  const glm::vec3 offset = ray.origin - box.center;
  const glm::mat3& axes = box.axes;
  // The ray is inside the box between the last near face it crosses and the first far face. With
  // half extent 1, origin -3 and direction 1 on an axis, that axis gives 2 and 4.
  float enter = -std::numeric_limits<float>::infinity();
  float exit = std::numeric_limits<float>::infinity();
  int enterAxis = 0;
  float enterSign = 1.0f;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = glm::dot(axes[axis], offset);
    const float direction = glm::dot(axes[axis], ray.direction);
    const float half = box.halfExtents[axis];
    // Parallel to this pair of faces: the ray stays between them for its whole length or never
    // gets there, and dividing would blow up.
    if (std::abs(direction) < kParallel) {
      if (std::abs(origin) > half) return false;
      continue;
    }
    const float nearFace = ((direction > 0.0f ? -half : half) - origin) / direction;
    const float farFace = ((direction > 0.0f ? half : -half) - origin) / direction;
    if (nearFace > enter) {
      enter = nearFace;
      enterAxis = axis;
      enterSign = direction > 0.0f ? -1.0f : 1.0f;
    }
    exit = std::min(exit, farFace);
    if (enter > exit) return false;
  }
  // Order matters: a box wholly behind the origin also has a negative enter, and would pass for a
  // start inside if this came second.
  if (exit < 0.0f) return false;
  if (enter <= 0.0f) return StartsInside(ray, hit);
  if (enter > maxDistance) return false;
  hit.distance = enter;
  hit.normal = axes[enterAxis] * enterSign;
  return true;
}

bool RaycastSphere(glm::vec3 center, float radius, const ShapeRay& ray, float maxDistance, RayShapeHit& hit) {
  const glm::vec3 offset = ray.origin - center;
  const float c = glm::dot(offset, offset) - radius * radius;
  if (c <= 0.0f) return StartsInside(ray, hit);
  const float b = glm::dot(offset, ray.direction);
  // Outside and heading away. Past this point t cannot be negative, because c > 0 keeps the root
  // no larger than -b.
  if (b > 0.0f) return false;
  const float discriminant = b * b - c;
  if (discriminant < 0.0f) return false;
  const float t = -b - std::sqrt(discriminant);
  if (t > maxDistance) return false;
  hit.distance = t;
  // A zero radius leaves no surface direction to divide out, so the normal faces back along the
  // ray.
  hit.normal = radius > 0.0f ? (ray.origin + ray.direction * t - center) / radius : -ray.direction;
  return true;
}

bool RaycastCapsule(const WorldShape& capsule, const ShapeRay& ray, float maxDistance, RayShapeHit& hit) {
  const glm::vec3 core = ClosestPointOnSegment(ray.origin, capsule.segmentStart, capsule.segmentEnd);
  const glm::vec3 fromCore = ray.origin - core;
  if (glm::dot(fromCore, fromCore) <= capsule.radius * capsule.radius) return StartsInside(ray, hit);
  bool found = RaycastCylinderSide(capsule, ray, maxDistance, hit);
  float best = found ? hit.distance : maxDistance;
  RayShapeHit cap;
  for (const glm::vec3& end : {capsule.segmentStart, capsule.segmentEnd}) {
    // Whole spheres will do, since their inner halves lie within the capsule. Until something is
    // found a cap at exactly maxDistance counts; after that a tie keeps the earlier hit.
    if (RaycastSphere(end, capsule.radius, ray, best, cap) && (!found || cap.distance < best)) {
      hit = cap;
      best = cap.distance;
      found = true;
    }
  }
  return found;
}

bool RaycastMesh(const WorldShape& mesh, const ShapeRay& ray, float maxDistance, RayShapeHit& hit) {
  const glm::vec3 scale = mesh.meshScale;
  if (mesh.mesh == nullptr || std::abs(scale.x * scale.y * scale.z) < 1e-12f) return false;
  // Into the mesh's own space without normalising the direction, so distances along the
  // ray stay world distances.
  const glm::mat3 toLocal = glm::transpose(mesh.axes);
  const glm::vec3 origin = toLocal * (ray.origin - mesh.meshOrigin) / scale;
  // With a scale of 2, a unit direction becomes 0.5 long and a surface 4 away becomes 2 away, so
  // the local distance is still 2 / 0.5 = 4.
  const glm::vec3 direction = toLocal * ray.direction / scale;
  TriangleMesh::Hit local;
  if (!mesh.mesh->Raycast(origin, direction, maxDistance, local)) return false;
  hit.distance = local.distance;
  // A normal goes back to the world by the inverse transpose: the axes over the scale.
  const glm::vec3 normal = mesh.axes * (local.normal / scale);
  hit.normal = glm::normalize(normal);
  return true;
}

bool RaycastShape(const WorldShape& shape, const ShapeRay& ray, float maxDistance, RayShapeHit& hit) {
  switch (shape.type) {
    case ShapeType::Box:
      return RaycastBox(shape, ray, maxDistance, hit);
    case ShapeType::Sphere:
      return RaycastSphere(shape.center, shape.radius, ray, maxDistance, hit);
    case ShapeType::Capsule:
      return RaycastCapsule(shape, ray, maxDistance, hit);
    case ShapeType::Mesh:
      return RaycastMesh(shape, ray, maxDistance, hit);
  }
  return false;
}

}  // namespace engine
