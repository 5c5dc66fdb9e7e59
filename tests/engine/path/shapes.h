// Track shapes whose geometry the path tests know in advance.
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "engine/math/scalar.h"
#include "engine/path/bezier_path.h"

namespace engine::testing {

// Evenly spread anchors on a flat circle round the origin, starting at (radius, 0, 0) and
// running towards +z.
inline std::vector<Vector3> CirclePoints(float radius, int count) {
  std::vector<Vector3> points;
  for (int index = 0; index < count; ++index) {
    const float angle = 2.0f * kPi * static_cast<float>(index) / static_cast<float>(count);
    points.push_back({radius * std::cos(angle), 0.0f, radius * std::sin(angle)});
  }
  return points;
}

// Handles on the anchors make every segment straight: a square of side `side` from the
// origin, first up +z, then +x, then back -z, then home along -x (the closing segment).
inline BezierPath StraightSquare(float side) {
  const Vector3 corners[] = {{0, 0, 0}, {0, 0, side}, {side, 0, side}, {side, 0, 0}};
  std::vector<BezierAnchor> anchors;
  for (const Vector3& corner : corners) anchors.push_back({corner, corner, corner, kWorldUp});
  return BezierPath::FromAnchors(anchors);
}

// A lumpy loop of about `length` units with some height change, for random queries.
inline BezierPath WobblyLoop(float approximateLength, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> wobble(0.75f, 1.25f);
  std::uniform_real_distribution<float> height(-3.0f, 3.0f);
  const float radius = approximateLength / (2.0f * kPi);
  std::vector<Vector3> points;
  const int count = 14;
  for (int index = 0; index < count; ++index) {
    const float angle = 2.0f * kPi * static_cast<float>(index) / static_cast<float>(count);
    const float r = radius * wobble(random);
    points.push_back({r * std::cos(angle), height(random), r * std::sin(angle)});
  }
  return BezierPath::Smooth(points);
}

}  // namespace engine::testing
