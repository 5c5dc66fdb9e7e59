/*
 * Checks how a closed Bezier loop derives its handles from its anchors and how its segments join.
 * Smooth builds paths whose handles are automatic, while the straight square supplies its own, so
 * the two react differently when an anchor moves. The remaining tests cover refused indices and
 * paths with too few anchors to form a loop.
 */
#include "engine/path/bezier_path.h"

#include <gtest/gtest.h>

#include "tests/engine/math/near.h"
#include "tests/engine/path/shapes.h"

namespace engine {
namespace {

using testing::VectorNear;

TEST(BezierPathTest, AutomaticHandlesFollowTheNeighbours) {
  const BezierPath path =
      BezierPath::Smooth({{0, 0, 0}, {10, 0, 0}, {10, 0, 20}, {0, 0, 10}}, 0.5f);
  ASSERT_EQ(path.segmentCount(), 4);
  // Anchor 1: neighbours (0,0,0) and (10,0,20), so the handles point along (10,0,20).
  const BezierAnchor& anchor = path.anchor(1);
  const Vector3 direction = glm::normalize(Vector3(10, 0, 20));
  // The two handles share a direction but not a length: each is half the distance to its own
  // neighbour, so 5 towards anchor 0 and 10 towards anchor 2.
  EXPECT_TRUE(VectorNear(anchor.handleIn, anchor.position - direction * 10.0f * 0.5f, 1e-5f));
  EXPECT_TRUE(VectorNear(anchor.handleOut, anchor.position + direction * 20.0f * 0.5f, 1e-5f));
  // The loop closes: anchor 0's incoming handle faces anchor 3.
  EXPECT_TRUE(VectorNear(path.anchor(0).handleIn,
                         -glm::normalize(Vector3(10, 0, -10)) * 10.0f * 0.5f, 1e-5f));
}

TEST(BezierPathTest, SegmentsRunAnchorToAnchorIncludingTheClosingOne) {
  const BezierPath path = BezierPath::Smooth(testing::CirclePoints(5.0f, 5));
  for (int segment = 0; segment < path.segmentCount(); ++segment) {
    // The modulo sends the last segment back to anchor 0, so the closing join is tested like the
    // others.
    const int next = (segment + 1) % path.anchorCount();
    EXPECT_TRUE(
        VectorNear(path.PointOnSegment(segment, 0.0f), path.anchor(segment).position, 1e-5f));
    EXPECT_TRUE(VectorNear(path.PointOnSegment(segment, 1.0f), path.anchor(next).position, 1e-5f));
    // Smooth: the way out of an anchor is the way into it.
    EXPECT_TRUE(VectorNear(glm::normalize(path.DerivativeOnSegment(segment, 1.0f)),
                           glm::normalize(path.DerivativeOnSegment(next, 0.0f)), 1e-4f));
  }
}

TEST(BezierPathTest, MovingAnAnchorUpdatesHandles) {
  BezierPath automatic = BezierPath::Smooth(testing::CirclePoints(5.0f, 4));
  const Vector3 before = automatic.anchor(1).handleOut;
  // Anchor 1 takes its direction from anchors 0 and 2, so moving anchor 2 must turn its handles
  // although anchor 1 stays put.
  ASSERT_TRUE(automatic.MoveAnchor(2, {-8, 0, 0}));
  EXPECT_FALSE(VectorNear(automatic.anchor(1).handleOut, before, 1e-3f)) << "neighbour re-aimed";

  BezierPath manual = testing::StraightSquare(10.0f);
  ASSERT_TRUE(manual.MoveAnchor(1, {1, 2, 11}));
  // The square's handles sit on their anchors, so they have to travel with the anchor to keep the
  // sides straight.
  EXPECT_TRUE(VectorNear(manual.anchor(1).handleIn, {1, 2, 11}, 1e-6f));
  EXPECT_TRUE(VectorNear(manual.anchor(1).handleOut, {1, 2, 11}, 1e-6f));
  EXPECT_FALSE(manual.automaticHandles());

  // The square has anchors 0 to 3, so 4 is the first index past the end.
  EXPECT_FALSE(manual.MoveAnchor(4, {0, 0, 0}));
  EXPECT_FALSE(manual.MoveAnchor(-1, {0, 0, 0}));
  EXPECT_FALSE(manual.SetAnchorUp(9, {1, 0, 0}));
}

TEST(BezierPathTest, TooFewAnchorsMakeNoSegment) {
  EXPECT_EQ(BezierPath().segmentCount(), 0);
  EXPECT_EQ(BezierPath::Smooth({{1, 2, 3}}).segmentCount(), 0);
  // Two anchors already make a loop, one segment out and one back, whereas a single anchor has
  // nowhere to go.
  EXPECT_EQ(BezierPath::Smooth({{1, 2, 3}, {4, 5, 6}}).segmentCount(), 2);
}

}  // namespace
}  // namespace engine
