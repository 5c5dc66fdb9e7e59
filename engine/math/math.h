// The whole math layer in one include: value types, float and vector helpers, rotations,
// matrices and boxes.
#pragma once

#include "engine/math/bounds.h"    // BoundingBox: axis-aligned box, ray test
#include "engine/math/matrix.h"    // TRS, MultiplyPoint, PerspectiveLH, ViewMatrix
#include "engine/math/rotation.h"  // Euler, EulerAngles, LookRotation, Slerp, Forward
#include "engine/math/scalar.h"    // Clamp, Lerp, Repeat, PingPong, DeltaAngle, SmoothDamp
#include "engine/math/types.h"     // Vector3, Quaternion, Matrix4, Color, Ray
#include "engine/math/vector.h"    // vector Lerp, MoveTowards, Angle, SmoothDamp
