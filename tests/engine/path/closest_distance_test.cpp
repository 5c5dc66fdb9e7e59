/*
 * Tests the search that turns a point in space into a distance along the path. Known answers on a
 * straight square come first, then random points around lumpy loops are compared with a plain scan
 * over the segments, and finally points taken from the path must find their own distance. The
 * seam, where the closing segment returns to the start, gets extra attention because distance 0
 * and the full length are the same place there.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "engine/path/vertex_path.h"
#include "tests/engine/math/near.h"
#include "tests/engine/path/shapes.h"

namespace engine {
namespace {

using testing::VectorNear;

struct ClosestCase {
  Vector3 point;
  float distance;
};

TEST(ClosestDistanceTest, StraightSquareIncludingTheClosingSide) {
  // Expected distances follow from the sides of 10: (11,0,5) is nearest to (10,0,5) on the third
  // side, so 20 + 5 = 25. The point (0.3,0,0.1) is 0.1 from the closing side but 0.3 from the
  // first one, so it resolves to 30 + 9.7 = 39.7. Points nearest the start corner must give 0, not
  // 40.
  const ClosestCase cases[] = {
      {{-2, 0, 5}, 5.0f},     {{5, 0, 12}, 15.0f},        {{11, 0, 5}, 25.0f},
      {{3, 0, -2}, 37.0f},    {{0.5f, 5, -0.1f}, 39.5f},  {{0.3f, 0, 0.1f}, 39.7f},
      {{0.02f, 0, 3}, 3.0f},  {{9.9f, 0, 0.05f}, 30.1f},  {{-1, 0, -1}, 0.0f},
      {{-0.5f, 0, -3}, 0.0f}, {{0.1f, 0, -0.05f}, 39.9f},  // on the closing segment itself
  };
  const VertexPath path(testing::StraightSquare(10.0f), 0.25f);
  for (const ClosestCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.point.x << " " << c.point.y << " " << c.point.z);
    const float along = path.GetClosestDistanceAlongPath(c.point);
    EXPECT_NEAR(along, c.distance, 1e-3f);
    EXPECT_LT(along, path.length());
    EXPECT_TRUE(
        VectorNear(path.GetClosestPointOnPath(c.point), path.GetPointAtDistance(along), 1e-3f));
    EXPECT_NEAR(path.GetClosestTimeOnPath(c.point), c.distance / 40.0f, 1e-4f);
  }
}

// Every segment in order, the closing one last: what the path's tree must agree with.
float BruteForceClosestDistance(const VertexPath& path, const Vector3& point) {
  const std::vector<Vector3>& points = path.points();
  const int count = path.vertexCount();
  float bestSquared = kInfinity;
  float bestAlong = 0.0f;
  for (int index = 0; index < count; ++index) {
    const Vector3 start = points[static_cast<size_t>(index)];
    const Vector3 end = points[static_cast<size_t>((index + 1) % count)];
    const Vector3 delta = end - start;
    // Projects the point onto the segment and clamps to its ends. Neighbouring vertices must
    // differ, or this divides zero by zero.
    const float t = Clamp01(glm::dot(point - start, delta) / glm::dot(delta, delta));
    const Vector3 nearest = start + delta * t;
    const float squared = glm::dot(point - nearest, point - nearest);
    // The strict comparison keeps the earliest segment when two are equally near.
    if (squared < bestSquared) {
      bestSquared = squared;
      // For the closing segment index + 1 equals the vertex count, and the distance stored there
      // is the full length, so no special case is needed.
      bestAlong = path.distanceAtVertex(index) +
                  t * (path.distanceAtVertex(index + 1) - path.distanceAtVertex(index));
    }
  }
  // The end of the loop is reported as 0, matching the rule that a closest distance stays below
  // the length.
  return bestAlong < path.length() ? bestAlong : 0.0f;
}

// Equal answers, or two places along the road exactly as near as each other.
::testing::AssertionResult SameClosest(const VertexPath& path, const Vector3& point, float actual,
                                       float expected) {
  const float apart = std::fabs(actual - expected);
  // Distances are compared around the loop: 0.0002 and length - 0.0002 are only 0.0004 apart,
  // although their plain difference is almost the whole length.
  if (std::fmin(apart, path.length() - apart) < 1e-3f) return ::testing::AssertionSuccess();
  const float actualGap = glm::distance(point, path.GetPointAtDistance(actual));
  const float expectedGap = glm::distance(point, path.GetPointAtDistance(expected));
  if (std::fabs(actualGap - expectedGap) < 1e-4f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "found " << actual << " (" << actualGap << " away), a full scan finds " << expected
         << " (" << expectedGap << " away)";
}

TEST(ClosestDistanceTest, MatchesAFullScanOnRandomPoints) {
  for (const unsigned seed : {1u, 2u}) {
    const VertexPath path(testing::WobblyLoop(300.0f, seed), 0.25f);
    ASSERT_GT(path.vertexCount(), 1000);
    // Fixed seeds make a failure repeatable, and the multiplier keeps this sequence apart from the
    // one that shaped the loop.
    std::mt19937 random(seed * 7919u);
    // The loop's mean radius is about 300 / 2π, or 48, and its anchors reach at most 1.25 times
    // that, about 60. A range of 70 therefore gives points inside, near and outside it.
    std::uniform_real_distribution<float> across(-70.0f, 70.0f);
    std::uniform_real_distribution<float> nearby(-4.0f, 4.0f);
    for (int sample = 0; sample < 1000; ++sample) {
      const Vector3 point(across(random), nearby(random) * 3.0f, across(random));
      ASSERT_TRUE(SameClosest(path, point, path.GetClosestDistanceAlongPath(point),
                              BruteForceClosestDistance(path, point)));
    }
    // Around the start, where the closing segment meets the first one.
    const Vector3 start = path.points().front();
    const Vector3 last = path.points().back();
    for (int sample = 0; sample < 300; ++sample) {
      // Alternates between the start vertex and the middle of the closing segment, with offsets of
      // at most 1 unit on each axis.
      const Vector3 centre = sample % 2 == 0 ? start : glm::mix(last, start, 0.5f);
      const Vector3 point =
          centre + Vector3(nearby(random), nearby(random), nearby(random)) * 0.25f;
      ASSERT_TRUE(SameClosest(path, point, path.GetClosestDistanceAlongPath(point),
                              BruteForceClosestDistance(path, point)));
    }
  }
}

TEST(ClosestDistanceTest, PointsOnTheRoadFindThemselves) {
  const VertexPath path(testing::WobblyLoop(300.0f, 9), 0.25f);
  // The step is not a multiple of the sample spacing, so the queries fall at varying places
  // between vertices.
  for (float distance = 0.0f; distance < path.length(); distance += 0.77f) {
    const Vector3 onRoad = path.GetPointAtDistance(distance);
    ASSERT_NEAR(path.GetClosestDistanceAlongPath(onRoad), distance, 2e-3f) << distance;
  }
  // Just before the seam the answer must stay near the full length; snapping to 0 would miss by
  // far more than the tolerance.
  const float nearEnd = path.length() - 0.01f;
  EXPECT_NEAR(path.GetClosestDistanceAlongPath(path.GetPointAtDistance(nearEnd)), nearEnd, 2e-3f);
}

}  // namespace
}  // namespace engine
