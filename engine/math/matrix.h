// Placement matrices (translate, rotate, scale) and the camera matrices renderers use,
// for the left-handed frame with the camera looking along +z.
#pragma once

#include "engine/math/types.h"

namespace engine {

// Scale first, then rotation, then translation.
Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

// Point transform with the perspective divide, for projection matrices too.
Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point);
// Point transform for placement matrices, which have no projective row.
Vector3 MultiplyPoint3x4(const Matrix4& matrix, const Vector3& point);
// Direction transform: no translation.
Vector3 MultiplyVector(const Matrix4& matrix, const Vector3& direction);

// The parts of a placement matrix. Scale is "lossy": shear cannot be represented, and a
// mirrored matrix reports a negative x scale.
Vector3 PositionOf(const Matrix4& matrix);
Vector3 LossyScaleOf(const Matrix4& matrix);
Quaternion RotationOf(const Matrix4& matrix);

// Projection into OpenGL clip space (depth -1 at near, +1 at far) for a camera that looks
// along +z; vertical field of view in degrees.
Matrix4 PerspectiveLH(float fovYDegrees, float aspect, float near, float far);
Matrix4 OrthographicLH(float halfHeight, float aspect, float near, float far);

// World to camera: a camera at eye looking at target, its up as close to up as it can be.
Matrix4 LookAtLH(const Vector3& eye, const Vector3& target, const Vector3& up = kWorldUp);
// World to camera for a camera placed with position and rotation (the inverse of its TRS
// without scale).
Matrix4 ViewMatrix(const Vector3& position, const Quaternion& rotation);

}  // namespace engine
