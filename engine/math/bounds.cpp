/*
 * Builds, grows and queries axis-aligned boxes stored as a center and half sizes. Growing goes
 * through min and max corners and back via SetMinMax, while most tests measure offsets from the
 * center. The ray test instead narrows an interval of distances axis by axis.
 */
#include "engine/math/bounds.h"

#include <cmath>
#include <utility>

#include "engine/math/scalar.h"

namespace engine {

BoundingBox BoundingBox::FromMinMax(const Vector3& min, const Vector3& max) {
  BoundingBox bounds;
  bounds.SetMinMax(min, max);
  return bounds;
}

// Needs min no greater than max on each axis, as nothing here reorders them.
void BoundingBox::SetMinMax(const Vector3& min, const Vector3& max) {
  extents = (max - min) * 0.5f;
  center = min + extents;
}

// A default box is a point at the origin, so growing one keeps the origin inside.
void BoundingBox::Encapsulate(const Vector3& point) {
  SetMinMax(glm::min(min(), point), glm::max(max(), point));
}

void BoundingBox::Encapsulate(const BoundingBox& other) {
  SetMinMax(glm::min(min(), other.min()), glm::max(max(), other.max()));
}

void BoundingBox::Expand(float amount) {
  // A negative amount shrinks the box, stopping at zero: extent 1 with amount -4 gives 0, not -1.
  extents = glm::max(extents + Vector3(amount * 0.5f), Vector3(0.0f));
}

bool BoundingBox::Contains(const Vector3& point) const {
  const Vector3 offset = glm::abs(point - center);
  return offset.x <= extents.x && offset.y <= extents.y && offset.z <= extents.z;
}

bool BoundingBox::Intersects(const BoundingBox& other) const {
  const Vector3 gap = glm::abs(other.center - center) - (extents + other.extents);
  return gap.x <= 0.0f && gap.y <= 0.0f && gap.z <= 0.0f;
}

Vector3 BoundingBox::ClosestPoint(const Vector3& point) const { return glm::clamp(point, min(), max()); }

float BoundingBox::SquaredDistance(const Vector3& point) const {
  // Axes within the box contribute zero, so inside points give 0.
  const Vector3 outside = glm::max(glm::abs(point - center) - extents, Vector3(0.0f));
  return glm::dot(outside, outside);
}

std::optional<float> BoundingBox::IntersectRay(const Ray& ray) const {
  const Vector3 low = min();
  const Vector3 high = max();
  // Starting at 0 rejects boxes behind: slab distances -4 to -2 leave enter 0 above exit -2.
  float enter = 0.0f;
  float exit = kInfinity;
  for (int axis = 0; axis < 3; ++axis) {
    const float origin = ray.origin[axis];
    const float direction = ray.direction[axis];
    // A ray parallel to a pair of faces either runs between them or never reaches the box;
    // dividing by zero here would give NaN for origins on a face.
    if (std::fabs(direction) < 1e-12f) {
      if (origin < low[axis] || origin > high[axis]) return std::nullopt;
      continue;
    }
    const float inverse = 1.0f / direction;
    float near = (low[axis] - origin) * inverse;
    float far = (high[axis] - origin) * inverse;
    // A negative direction meets the high face first.
    if (near > far) std::swap(near, far);
    enter = std::fmax(enter, near);
    exit = std::fmin(exit, far);
    if (enter > exit) return std::nullopt;
  }
  // A zero direction skips every axis when the origin is inside, and would otherwise report a hit
  // at 0.
  if (ray.direction == Vector3(0.0f)) return std::nullopt;
  return enter;
}

}  // namespace engine
