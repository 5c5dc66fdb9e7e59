// GoogleTest checks for vectors and rotations, shared by the math and path tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/rotation.h"
#include "engine/math/types.h"

namespace engine::testing {

inline ::testing::AssertionResult VectorNear(const Vector3& actual, const Vector3& expected,
                                             float tolerance) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not within "
         << tolerance << " of (" << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Two quaternions are the same rotation when they are equal up to sign.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual, const Quaternion& expected,
                                               float degrees) {
  const float angle = Angle(actual, expected);
  if (angle <= degrees) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// Angles equal modulo 360.
inline ::testing::AssertionResult DegreesNear(float actual, float expected, float tolerance) {
  const float difference = std::fabs(std::remainder(actual - expected, 360.0f));
  if (difference <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << actual << " is not within " << tolerance << " degrees of " << expected;
}

}  // namespace engine::testing
