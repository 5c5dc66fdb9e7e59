/*
 * Checks the sampled form of a path: its vertices, the running distance at each one, and the
 * points, rotations and frames read between them. Circles and squares are used because their
 * length, position and heading can be worked out by hand and compared with the samples. Further
 * tests cover what happens to distances beyond either end, how anchor up vectors bank the road,
 * and shapes with repeated or too few anchors. Every path here is built once from a shape and then
 * only queried.
 */
#include "engine/path/vertex_path.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/rotation.h"
#include "tests/engine/math/near.h"
#include "tests/engine/path/shapes.h"

namespace engine {
namespace {

using testing::DegreesNear;
using testing::VectorNear;

TEST(VertexPathTest, CircleLengthMatchesItsCircumference) {
  const float radius = 20.0f;
  for (const int anchors : {8, 16, 32}) {
    SCOPED_TRACE(anchors);
    const VertexPath path(BezierPath::Smooth(testing::CirclePoints(radius, anchors)), 0.2f);
    const float circumference = 2.0f * kPi * radius;
    // The allowance is a thousandth of the circumference, about 0.13 units on 125.7. It has to
    // cover both the curve's departure from a true circle and the straight chords between samples.
    EXPECT_NEAR(path.length(), circumference, circumference * 0.001f);
    for (const Vector3& point : path.points()) {
      ASSERT_NEAR(glm::length(point), radius, radius * 0.002f);
    }
    // A quarter of the way round is a quarter turn from the start, towards +z.
    EXPECT_TRUE(VectorNear(path.GetPointAtDistance(circumference / 4.0f), {0, 0, radius}, 0.05f));
  }
}

TEST(VertexPathTest, VerticesAreNoFartherApartThanTheSpacing) {
  for (const float spacing : {0.1f, 0.5f, 3.0f}) {
    const VertexPath path(BezierPath::Smooth(testing::CirclePoints(15.0f, 7)), spacing);
    ASSERT_GT(path.vertexCount(), 3);
    for (int vertex = 0; vertex < path.vertexCount(); ++vertex) {
      // Asking for vertex + 1 is valid even at the last vertex, because the index equal to the
      // count gives the full length. That makes the closing gap part of the check.
      const float gap = path.distanceAtVertex(vertex + 1) - path.distanceAtVertex(vertex);
      EXPECT_GT(gap, 0.0f);
      EXPECT_LE(gap, spacing * 1.0001f) << "vertex " << vertex << " of " << path.vertexCount();
    }
    EXPECT_FLOAT_EQ(path.distanceAtVertex(path.vertexCount()), path.length());
  }
}

// A square of anchors with automatic handles: a rounded loop that runs clockwise seen from
// above, heading diagonally through each anchor and square along each side's middle.
TEST(VertexPathTest, PointAndRotationAroundARoundedSquare) {
  const BezierPath shape =
      BezierPath::Smooth({{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}});
  const VertexPath path(shape, 0.1f);
  // An anchor's heading runs from its previous neighbour to its next one. For anchor 0 that is
  // from (10,0,-10) to (-10,0,10), which points to -x and +z, a yaw of 315.
  const float anchorYaw[] = {315.0f, 45.0f, 135.0f, 225.0f};
  const float middleYaw[] = {0.0f, 90.0f, 180.0f, 270.0f};
  for (int anchor = 0; anchor < 4; ++anchor) {
    SCOPED_TRACE(anchor);
    const float at = path.distanceAtAnchor(anchor);
    EXPECT_TRUE(VectorNear(path.GetPointAtDistance(at), shape.anchor(anchor).position, 1e-4f));
    const Vector3 angles = EulerAngles(path.GetRotationAtDistance(at));
    EXPECT_TRUE(DegreesNear(angles.x, 0.0f, 0.01f));
    EXPECT_TRUE(DegreesNear(angles.y, anchorYaw[anchor], 0.2f));
    EXPECT_TRUE(DegreesNear(angles.z, 0.0f, 0.01f));

    // There is no anchor 4 to ask for, and anchor 0 would answer 0, so the closing side ends at
    // the path length.
    const float end = anchor == 3 ? path.length() : path.distanceAtAnchor(anchor + 1);
    // Each side is symmetrical, so half its length falls at the curve parameter 0.5. On an uneven
    // segment the two would differ.
    const float middle = (at + end) / 2.0f;
    EXPECT_TRUE(
        VectorNear(path.GetPointAtDistance(middle), shape.PointOnSegment(anchor, 0.5f), 0.01f));
    EXPECT_TRUE(
        DegreesNear(EulerAngles(path.GetRotationAtDistance(middle)).y, middleYaw[anchor], 0.2f));
    const PathFrame frame = path.GetFrameAtDistance(middle);
    EXPECT_TRUE(VectorNear(frame.up, kWorldUp, 1e-4f));
    EXPECT_TRUE(VectorNear(frame.right, glm::cross(frame.up, frame.forward), 1e-5f));
    EXPECT_TRUE(VectorNear(frame.forward, path.GetDirectionAtDistance(middle), 1e-6f));
    // The right-hand side of a clockwise loop is its inside.
    EXPECT_LT(glm::length(frame.Offset(2.0f)), glm::length(frame.point));
    // The first argument moves along right, so a negative value goes left, and the second moves
    // along up, which is the world's up on this flat loop.
    EXPECT_TRUE(
        VectorNear(frame.Offset(-2.0f, 1.0f), frame.point - frame.right * 2.0f + kWorldUp, 1e-5f));
  }
  EXPECT_FLOAT_EQ(path.distanceAtAnchor(0), 0.0f);
}

TEST(VertexPathTest, StraightSidesGiveExactLengthAndHeadings) {
  const VertexPath path(testing::StraightSquare(10.0f), 0.25f);
  // An exact 40 needs a vertex on every corner; a chord cutting across one would shorten the path.
  EXPECT_NEAR(path.length(), 40.0f, 1e-4f);
  // Vertex rotations face the way out of a vertex, so a sharp corner turns over the last
  // gap before it; these distances sit away from the corners.
  const float cases[][2] = {{5, 0}, {15, 90}, {25, 180}, {35, 270}, {39.7f, 270}};
  for (const auto& c : cases) {
    EXPECT_TRUE(DegreesNear(EulerAngles(path.GetRotationAtDistance(c[0])).y, c[1], 0.01f)) << c[0];
  }
}

// Where the straight square of side 10 is at a distance along it.
Vector3 SquarePoint(float distance) {
  // Expects a distance already resolved to between 0 and 40. Both 0 and 40 give the origin, so the
  // closed square needs no special case.
  if (distance < 10.0f) return {0, 0, distance};
  if (distance < 20.0f) return {distance - 10.0f, 0, 10};
  if (distance < 30.0f) return {10, 0, 30.0f - distance};
  return {40.0f - distance, 0, 0};
}

// The resolved value is the distance within the path that the instruction should turn the raw
// distance into.
struct EndCase {
  float distance;
  EndOfPathInstruction instruction;
  float resolved;
};

TEST(VertexPathTest, EndOfPathRules) {
  using enum EndOfPathInstruction;
  // Loop wraps by 40, so 85 becomes 5 and -5 becomes 35. Reverse runs there and back over 80: 45
  // becomes 80 - 45 = 35, and 95 leaves 15. At exactly 40 the rules part: Loop returns to 0, while
  // Reverse and Stop stay at the end.
  const EndCase cases[] = {
      {0, Loop, 0},     {5, Loop, 5},      {39.95f, Loop, 39.95f}, {40, Loop, 0},
      {45, Loop, 5},    {-5, Loop, 35},    {-0.05f, Loop, 39.95f}, {-40, Loop, 0},
      {85, Loop, 5},    {45, Reverse, 35}, {40, Reverse, 40},      {80, Reverse, 0},
      {-5, Reverse, 5}, {95, Reverse, 15}, {-45, Reverse, 35},     {0, Reverse, 0},
      {-5, Stop, 0},    {45, Stop, 40},    {40, Stop, 40},         {20, Stop, 20},
  };
  const VertexPath path(testing::StraightSquare(10.0f), 0.25f);
  ASSERT_NEAR(path.length(), 40.0f, 1e-4f);
  for (const EndCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.distance << " rule " << static_cast<int>(c.instruction));
    EXPECT_NEAR(path.ResolveDistance(c.distance, c.instruction), c.resolved, 1e-3f);
    // The fraction form works on a path of length 1, so the input is divided by 40 and the answer
    // scaled back. Both forms must agree on every row.
    EXPECT_NEAR(ResolveFraction(c.distance / 40.0f, c.instruction) * 40.0f, c.resolved, 1e-3f);
    const Vector3 expected = SquarePoint(c.resolved);
    EXPECT_TRUE(VectorNear(path.GetPointAtDistance(c.distance, c.instruction), expected, 1e-3f));
    EXPECT_TRUE(
        VectorNear(path.GetPointAtTime(c.distance / 40.0f, c.instruction), expected, 1e-3f));
  }
}

TEST(VertexPathTest, LoopReachesTheEndBeforeWrapping) {
  const VertexPath path(testing::StraightSquare(10.0f), 0.25f);
  // Approaching the end the point keeps sliding along the closing side, never snapping
  // to the start a step early.
  for (float distance = 39.0f; distance < 40.0f; distance += 0.01f) {
    ASSERT_TRUE(VectorNear(path.GetPointAtDistance(distance), SquarePoint(distance), 1e-3f))
        << distance;
  }
  // A time of 0.999 is distance 39.96, which leaves 0.04 units of the closing side before the
  // origin.
  EXPECT_TRUE(VectorNear(path.GetPointAtTime(0.999f), {0.04f, 0, 0}, 1e-3f));
}

TEST(VertexPathTest, BankedAnchorsTiltTheRoadNormal) {
  const std::vector<Vector3> points = testing::CirclePoints(20.0f, 16);
  BezierPath shape = BezierPath::Smooth(points);
  const float bank = 15.0f * kDegreesToRadians;
  for (int index = 0; index < shape.anchorCount(); ++index) {
    const Vector3 inwards = -glm::normalize(points[static_cast<size_t>(index)]);
    // Up and inwards are perpendicular unit vectors, so the cosine and sine mix is itself a unit
    // vector, leaning exactly 15 degrees towards the centre.
    shape.SetAnchorUp(index, std::cos(bank) * kWorldUp + std::sin(bank) * inwards);
  }
  const VertexPath path(shape, 0.25f);
  for (float distance = 0.0f; distance < path.length(); distance += 3.7f) {
    const PathFrame frame = path.GetFrameAtDistance(distance);
    EXPECT_NEAR(Angle(frame.up, kWorldUp), 15.0f, 0.5f) << distance;
    // The circle is centred on the origin, so the negated point faces inwards. The angle check
    // above would accept a lean to either side; this one settles which.
    EXPECT_GT(glm::dot(frame.up, -frame.point), 0.0f) << "leans into the bend";
    EXPECT_NEAR(glm::dot(frame.up, frame.forward), 0.0f, 1e-4f);
  }
}

TEST(VertexPathTest, DuplicateAnchorsAddNoEmptySegments) {
  std::vector<Vector3> points = testing::CirclePoints(10.0f, 6);
  // The list becomes eight anchors: 3 and 4 coincide, and 7 repeats anchor 0. One empty segment
  // then lies in the middle and another at the closing join.
  points.insert(points.begin() + 3, points[3]);
  points.push_back(points[0]);
  const BezierPath shape = BezierPath::Smooth(points);
  const VertexPath path(shape, 0.3f);
  // The tolerance is loose because a repeated neighbour changes the direction of the automatic
  // handles, so the loop is no longer quite a circle.
  EXPECT_NEAR(path.length(), 2.0f * kPi * 10.0f, 2.0f);
  for (int vertex = 0; vertex < path.vertexCount(); ++vertex) {
    ASSERT_GT(path.distanceAtVertex(vertex + 1), path.distanceAtVertex(vertex));
    const Quaternion& rotation = path.rotations()[static_cast<size_t>(vertex)];
    // Normalising the direction of a zero-length segment would produce NaN, and this would show up
    // in the rotation first.
    ASSERT_FALSE(std::isnan(rotation.w) || std::isnan(rotation.y)) << vertex;
    ASSERT_NEAR(Angle(Up(rotation), kWorldUp), 0.0f, 0.01f) << vertex;
  }
  // The empty segment adds no length, so both copies of the anchor share one distance.
  EXPECT_FLOAT_EQ(path.distanceAtAnchor(3), path.distanceAtAnchor(4));
  EXPECT_TRUE(VectorNear(path.GetPointAtDistance(path.distanceAtAnchor(4)), points[4], 1e-4f));
  EXPECT_NEAR(path.distanceAtAnchor(7), path.length(), 1e-3f) << "the repeated start ends the loop";
}

TEST(VertexPathTest, DegenerateShapesAnswerSafely) {
  // The braces matter: with round brackets this line would declare a function instead of a path.
  const VertexPath empty(BezierPath{});
  EXPECT_TRUE(empty.empty());
  EXPECT_EQ(empty.length(), 0.0f);
  EXPECT_TRUE(VectorNear(empty.GetPointAtDistance(3.0f), Vector3(0.0f), 0.0f));
  EXPECT_EQ(empty.GetClosestDistanceAlongPath({1, 2, 3}), 0.0f);

  // A lone anchor and three coincident ones both shrink to a single vertex of zero length.
  // Wrapping a distance by that length would divide by zero, so queries have to return the point
  // itself whatever the distance or rule.
  for (const BezierPath& shape :
       {BezierPath::Smooth({{1, 2, 3}}), BezierPath::Smooth({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}})}) {
    const VertexPath point(shape);
    EXPECT_EQ(point.vertexCount(), 1);
    EXPECT_EQ(point.length(), 0.0f);
    EXPECT_TRUE(VectorNear(point.GetPointAtDistance(-7.0f), {1, 2, 3}, 0.0f));
    EXPECT_TRUE(
        VectorNear(point.GetPointAtTime(0.5f, EndOfPathInstruction::Reverse), {1, 2, 3}, 0.0f));
    EXPECT_EQ(point.GetClosestDistanceAlongPath({5, 5, 5}), 0.0f);
    // With no direction to follow, the rotation must still be a unit quaternion that callers can
    // use.
    EXPECT_NEAR(glm::length(point.GetRotationAtDistance(1.0f)), 1.0f, 1e-6f);
  }
}

}  // namespace
}  // namespace engine
