// Vector helpers on top of GLM: blends, steps, angles and a damped follow for cameras.
#pragma once

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/types.h"

namespace engine {

inline Vector3 LerpUnclamped(const Vector3& from, const Vector3& to, float t) {
  return from + (to - from) * t;
}
inline Vector3 Lerp(const Vector3& from, const Vector3& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
inline Vector2 LerpUnclamped(const Vector2& from, const Vector2& to, float t) {
  return from + (to - from) * t;
}
inline Vector2 Lerp(const Vector2& from, const Vector2& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}

// Unit vector, or zero when the input is too short to have a direction.
inline Vector3 NormalizeOrZero(const Vector3& v) {
  const float length = glm::length(v);
  return length > 1e-12f ? v / length : Vector3(0.0f);
}

// Unsigned angle between two directions in degrees; 0 when either is zero.
inline float Angle(const Vector3& from, const Vector3& to) {
  const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (lengths < 1e-15f) return 0.0f;
  return std::acos(Clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * kRadiansToDegrees;
}

// Angle from one direction to another seen around axis, positive clockwise when looking
// along the axis (so +90 about +y turns forward into right).
inline float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  const float angle = Angle(from, to);
  return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) {
  const Vector3 delta = target - current;
  const float distance = glm::length(delta);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + delta / distance * maxDistance;
}

inline Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  const float length = glm::length(v);
  return length > maxLength ? v * (maxLength / length) : v;
}

inline Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  const float normalLengthSquared = glm::dot(planeNormal, planeNormal);
  if (normalLengthSquared < 1e-15f) return v;
  return v - planeNormal * (glm::dot(v, planeNormal) / normalLengthSquared);
}

// The vector form of the float SmoothDamp: the speed limit applies to the whole step.
inline Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity,
                          float smoothTime, float deltaTime, float maxSpeed = kInfinity) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
  const Vector3 clampedTarget = current - change;
  const Vector3 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vector3 output = clampedTarget + (change + temp) * decay;
  if (glm::dot(target - current, output - target) > 0.0f) {
    output = target;
    velocity = Vector3(0.0f);
  }
  return output;
}

}  // namespace engine
