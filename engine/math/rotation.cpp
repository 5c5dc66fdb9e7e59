#include "engine/math/rotation.h"

#include <cmath>

#include "engine/math/scalar.h"
#include "engine/math/vector.h"

namespace engine {
namespace {

// Angles read back from a rotation go through double so that pitch close to ±90 keeps
// its precision; the result lands in [0, 360) even when float rounding would reach 360.
float WrapDegrees(double radians) {
  double degrees = std::fmod(radians * 180.0 / 3.14159265358979323846, 360.0);
  if (degrees < 0.0) degrees += 360.0;
  const float wrapped = static_cast<float>(degrees);
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

// A turn about an axis already of unit length: the world's axes need no normalising, and
// every animated car builds three such turns a frame.
Quaternion TurnAbout(float degrees, const Vector3& unitAxis) {
  return glm::angleAxis(degrees * kDegreesToRadians, unitAxis);
}

}  // namespace

Quaternion Euler(float pitchDegrees, float yawDegrees, float rollDegrees) {
  const Quaternion yaw = TurnAbout(yawDegrees, kWorldUp);
  const Quaternion pitch = TurnAbout(pitchDegrees, kWorldRight);
  const Quaternion roll = TurnAbout(rollDegrees, kWorldForward);
  return yaw * pitch * roll;
}

Vector3 EulerAngles(const Quaternion& rotation) {
  const glm::dquat q(rotation.w, rotation.x, rotation.y, rotation.z);
  const double w = q.w, x = q.x, y = q.y, z = q.z;
  // Entries of the rotation matrix yaw * pitch * roll, named by row and column.
  const double m02 = 2.0 * (x * z + w * y);
  const double m22 = 1.0 - 2.0 * (x * x + y * y);
  const double m10 = 2.0 * (x * y + w * z);
  const double m11 = 1.0 - 2.0 * (x * x + z * z);
  const double m12 = 2.0 * (y * z - w * x);
  const double cosPitch = std::sqrt(m10 * m10 + m11 * m11);
  const double pitch = std::atan2(-m12, cosPitch);
  if (cosPitch < 1e-6) {
    const double m00 = 1.0 - 2.0 * (y * y + z * z);
    const double m20 = 2.0 * (x * z - w * y);
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m20, m00)), 0.0f};
  }
  const double yaw = std::atan2(m02, m22);
  // Close to ±90 pitch the yaw above is only roughly known; taking roll from what is left
  // once yaw and pitch are undone keeps the three angles rebuilding the same rotation.
  const glm::dquat residual =
      glm::angleAxis(-pitch, glm::dvec3(1, 0, 0)) * glm::angleAxis(-yaw, glm::dvec3(0, 1, 0)) * q;
  const double roll = 2.0 * std::atan2(residual.z, residual.w);
  return {WrapDegrees(pitch), WrapDegrees(yaw), WrapDegrees(roll)};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unitAxis = NormalizeOrZero(axis);
  if (unitAxis == Vector3(0.0f)) return kIdentityRotation;
  return TurnAbout(degrees, unitAxis);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = NormalizeOrZero(forward);
  if (z == Vector3(0.0f)) return kIdentityRotation;
  Vector3 x = NormalizeOrZero(glm::cross(up, z));
  if (x == Vector3(0.0f)) return FromToRotation(kWorldForward, z);
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = NormalizeOrZero(from);
  const Vector3 b = NormalizeOrZero(to);
  if (a == Vector3(0.0f) || b == Vector3(0.0f)) return kIdentityRotation;
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) {
    // Opposite directions: any axis at right angles to them makes the half turn.
    Vector3 axis = glm::cross(kWorldRight, a);
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(kWorldUp, a);
    return glm::angleAxis(kPi, glm::normalize(axis));
  }
  const Vector3 axis = glm::cross(a, b);
  return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion SlerpUnclamped(const Quaternion& from, const Quaternion& to, float t) {
  // glm::slerp already takes the shorter arc and falls back to a linear blend when the
  // rotations are nearly equal.
  return glm::normalize(glm::slerp(from, to, t));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
  return SlerpUnclamped(from, to, Clamp01(t));
}

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  const float k = Clamp01(t);
  const Quaternion target = glm::dot(from, to) < 0.0f ? -to : to;
  return glm::normalize(from * (1.0f - k) + target * k);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle <= maxDegrees || angle == 0.0f) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(const Quaternion& a, const Quaternion& b) {
  // atan2 of the relative turn keeps small angles precise, where acos of a dot product
  // close to 1 would round them to hundredths of a degree.
  const Quaternion turn = glm::conjugate(a) * b;
  const float sine = glm::length(Vector3(turn.x, turn.y, turn.z));
  return 2.0f * std::atan2(sine, std::fabs(turn.w)) * kRadiansToDegrees;
}

}  // namespace engine
