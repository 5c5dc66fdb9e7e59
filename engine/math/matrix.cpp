/*
 * Composes transform matrices, applies them, takes them apart again and builds camera matrices.
 * Vectors are columns, so the first three columns of a transform hold its scaled axes and the
 * fourth its position. RotationOf relies on LossyScaleOf, and LookAtLH on ViewMatrix.
 */
#include "engine/math/matrix.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/math/rotation.h"
#include "engine/math/scalar.h"

namespace engine {

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
  Matrix4 matrix = glm::mat4_cast(rotation);
  // Scaling whole columns of the rotation makes scale act first, then rotation, then translation.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vector4(position, 1.0f);
  return matrix;
}

Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) {
  const Vector4 result = matrix * Vector4(point, 1.0f);
  // The divide by w is what projection matrices need; MultiplyPoint3x4 skips it for matrices whose
  // last row is 0, 0, 0, 1.
  return Vector3(result) / result.w;
}

Vector3 MultiplyPoint3x4(const Matrix4& matrix, const Vector3& point) {
  return Vector3(matrix * Vector4(point, 1.0f));
}

Vector3 MultiplyVector(const Matrix4& matrix, const Vector3& direction) {
  return glm::mat3(matrix) * direction;
}

Vector3 PositionOf(const Matrix4& matrix) { return Vector3(matrix[3]); }

Vector3 LossyScaleOf(const Matrix4& matrix) {
  const glm::mat3 basis(matrix);
  Vector3 scale(glm::length(basis[0]), glm::length(basis[1]), glm::length(basis[2]));
  // A mirrored matrix does not tell which axis was flipped, so x takes the sign: a scale of (1,
  // -2, 3) reads back as (-1, 2, 3).
  if (glm::determinant(basis) < 0.0f) scale.x = -scale.x;
  return scale;
}

Quaternion RotationOf(const Matrix4& matrix) {
  const Vector3 scale = LossyScaleOf(matrix);
  // A flattened axis has no direction to recover, and the divisions below would be by zero.
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) return kIdentityRotation;
  // Rebuilt from forward and up so that a sheared matrix still gives a clean rotation.
  const Vector3 forward = Vector3(matrix[2]) / scale.z;
  const Vector3 up = Vector3(matrix[1]) / scale.y;
  return LookRotation(forward, up);
}

Matrix4 PerspectiveLH(float fovYDegrees, float aspect, float near, float far) {
  // NO means that depth maps to -1..1 in clip space, not 0..1.
  return glm::perspectiveLH_NO(fovYDegrees * kDegreesToRadians, aspect, near, far);
}

Matrix4 OrthographicLH(float halfHeight, float aspect, float near, float far) {
  const float halfWidth = halfHeight * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, near, far);
}

Matrix4 LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up) {
  return ViewMatrix(eye, LookRotation(target - eye, up));
}

Matrix4 ViewMatrix(const Vector3& position, const Quaternion& rotation) {
  // The conjugate equals the inverse only for a unit quaternion, so rotation must be normalized.
  const Matrix4 inverseRotation = glm::mat4_cast(glm::conjugate(rotation));
  // translate multiplies on the right, so a point is first moved relative to the camera and then
  // turned.
  return glm::translate(inverseRotation, -position);
}

}  // namespace engine
