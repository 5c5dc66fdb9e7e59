// An axis-aligned box for culling and the physics broad phase: grow it around points,
// test points, boxes and rays against it. Not the renderer's mesh Bounds (two corners): one
// program holds both, so the two need names of their own.
#pragma once

#include <optional>

#include "engine/math/types.h"

namespace engine {

struct BoundingBox {
  Vector3 center{0.0f};   // middle of the box
  Vector3 extents{0.0f};  // half the size along each axis, never negative

  BoundingBox() = default;
  BoundingBox(const Vector3& middle, const Vector3& size) : center(middle), extents(size * 0.5f) {}
  static BoundingBox FromMinMax(const Vector3& min, const Vector3& max);

  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  Vector3 size() const { return extents * 2.0f; }
  void SetMinMax(const Vector3& min, const Vector3& max);

  // Grows the box just enough to hold point (or box).
  void Encapsulate(const Vector3& point);
  void Encapsulate(const BoundingBox& other);
  // Grows each side by amount / 2, as size grows by amount.
  void Expand(float amount);

  // Points on the surface count as inside; touching boxes intersect.
  bool Contains(const Vector3& point) const;
  bool Intersects(const BoundingBox& other) const;
  Vector3 ClosestPoint(const Vector3& point) const;
  float SquaredDistance(const Vector3& point) const;

  // Distance along the ray to where it enters the box (0 when it starts inside), or
  // nothing when it misses or the box is behind it.
  std::optional<float> IntersectRay(const Ray& ray) const;

  friend bool operator==(const BoundingBox&, const BoundingBox&) = default;
};

}  // namespace engine
