// A point where it should be, to a ten-thousandth on every axis; `what` says which point
// when a test checks several.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include <glm/vec3.hpp>

inline void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
