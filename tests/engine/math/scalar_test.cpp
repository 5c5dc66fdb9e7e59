/*
 * Checks the scalar helpers for wrapping, blending, stepping and damping, along with a few vector
 * and colour functions that follow the same clamping rules. Most tests walk a small table of
 * inputs and expected results, picked around the edges: negative values, exact multiples, zero
 * lengths and equal end points. The damping tests differ in that they simulate successive frames,
 * with each result and its velocity going into the next call.
 */
#include "engine/math/scalar.h"

#include <gtest/gtest.h>

#include "engine/math/vector.h"
#include "tests/engine/math/near.h"

namespace engine {
namespace {

struct WrapCase {
  float t;
  float length;
  float repeat;
  float pingPong;
};

TEST(ScalarTest, RepeatAndPingPongWrapNegativeAndLargeValues) {
  // PingPong has a period of twice the length: 7.5 with length 2 leaves 3.5 of a period of 4,
  // which folds back to 0.5, while Repeat leaves 1.5. The -1e-9 row matters because 1 - 1e-9
  // rounds to 1.0 in float, which would equal the length instead of staying below it.
  const WrapCase cases[] = {
      {0.0f, 1.0f, 0.0f, 0.0f},    {0.25f, 1.0f, 0.25f, 0.25f}, {1.0f, 1.0f, 0.0f, 1.0f},
      {1.25f, 1.0f, 0.25f, 0.75f}, {2.0f, 1.0f, 0.0f, 0.0f},    {-0.25f, 1.0f, 0.75f, 0.25f},
      {-1.0f, 1.0f, 0.0f, 1.0f},   {7.5f, 2.0f, 1.5f, 0.5f},    {-1e-9f, 1.0f, 0.0f, 0.0f},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(Repeat(c.t, c.length), c.repeat, 1e-6f);
    EXPECT_LT(Repeat(c.t, c.length), c.length);
    EXPECT_NEAR(PingPong(c.t, c.length), c.pingPong, 1e-6f);
  }
}

TEST(ScalarTest, DeltaAngleTakesTheShortWayRound) {
  const float cases[][3] = {
      {0, 90, 90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-720, 30, 30},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(DeltaAngle(c[0], c[1]), c[2], 1e-4f) << c[0] << "->" << c[1];
  // The blend adds half of the 20 degree difference to 350 and is not wrapped, so the answer is
  // 360 and not 0.
  EXPECT_NEAR(LerpAngle(350.0f, 10.0f, 0.5f), 360.0f, 1e-4f);
}

TEST(ScalarTest, BlendsClampWhereTheirNamesSay) {
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(InverseLerp(2.0f, 4.0f, 3.5f), 0.75f);
  // The ends may run downwards: (3.5 - 4) / (2 - 4) is 0.25. Equal ends, as in the next check,
  // would divide by zero and give 0 instead.
  EXPECT_FLOAT_EQ(InverseLerp(4.0f, 2.0f, 3.5f), 0.25f);
  EXPECT_FLOAT_EQ(InverseLerp(2.0f, 2.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Clamp01(-3.0f), 0.0f);
  EXPECT_EQ(Clamp(7, 0, 5), 5);
}

TEST(ScalarTest, MoveTowardsNeverPassesTheTarget) {
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_TRUE(testing::VectorNear(MoveTowards(Vector3(0.0f), Vector3(0, 0, 10), 4.0f),
                                  Vector3(0, 0, 4), 1e-6f));
  // The remaining distance is about 0.87, less than the step of 4, so the result must be the
  // target exactly, hence the zero tolerance.
  EXPECT_TRUE(
      testing::VectorNear(MoveTowards(Vector3(1.0f), Vector3(1.5f), 4.0f), Vector3(1.5f), 0.0f));
}

TEST(ScalarTest, ApproximatelyScalesWithMagnitude) {
  // The tolerance grows with the values: a gap of about 0.05 passes near 100000 while 0.001 fails
  // near 1. Against zero a purely relative tolerance would shrink with the other value, so a small
  // absolute one is needed too.
  EXPECT_TRUE(Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Approximately(100000.0f, 100000.05f));
  EXPECT_FALSE(Approximately(1.0f, 1.001f));
  EXPECT_TRUE(Approximately(0.0f, 1e-7f));
  EXPECT_FALSE(Approximately(0.0f, 1e-4f));
}

TEST(ScalarTest, SmoothDampSettlesOnTheTargetWithoutOvershoot) {
  float position = 0.0f;
  float velocity = 0.0f;
  Vector3 point(0.0f);
  Vector3 pointVelocity(0.0f);
  // This runs two seconds at 60 frames a second. The velocities live outside the loop because
  // damping carries its speed from one step to the next.
  for (int frame = 0; frame < 120; ++frame) {
    position = SmoothDamp(position, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
    point = SmoothDamp(point, Vector3(0, 0, 10), pointVelocity, 0.3f, 1.0f / 60.0f);
    ASSERT_LE(position, 10.0f);
    ASSERT_LE(point.z, 10.0f);
    // Frame 17 is the eighteenth step, so 0.3 seconds have passed, equal to the smoothing time,
    // and more than half the distance must be covered.
    if (frame == 17) {
      EXPECT_GT(position, 5.0f);
    }
  }
  EXPECT_NEAR(position, 10.0f, 0.01f);
  EXPECT_NEAR(point.z, 10.0f, 0.01f);
}

TEST(ScalarTest, SmoothDampHonoursTheSpeedLimit) {
  float velocity = 0.0f;
  // At a limit of 5 units a second, a step of 0.1 seconds may cover at most 0.5 units.
  const float next = SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 0.1f, 5.0f);
  EXPECT_LE(next, 0.5f + 1e-4f);
}

struct AngleCase {
  Vector3 from;
  Vector3 to;
  float degrees;
};

TEST(VectorTest, AngleBetweenDirections) {
  const AngleCase cases[] = {
      {{0, 0, 1}, {1, 0, 0}, 90.0f}, {{0, 0, 1}, {0, 0, 5}, 0.0f}, {{0, 0, 1}, {0, 0, -1}, 180.0f},
      {{1, 1, 0}, {1, 0, 0}, 45.0f}, {{0, 0, 0}, {1, 0, 0}, 0.0f},
  };
  for (const AngleCase& c : cases) EXPECT_NEAR(Angle(c.from, c.to), c.degrees, 1e-3f);
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {1, 0, 0}, kWorldUp), 90.0f, 1e-3f);
  EXPECT_NEAR(SignedAngle({0, 0, 1}, {-1, 0, 0}, kWorldUp), -90.0f, 1e-3f);
}

TEST(VectorTest, ProjectOnPlaneAndClampMagnitude) {
  // The normal is deliberately not unit length: the dot product 4 over the squared length 4
  // removes exactly (0,2,0) from the point.
  EXPECT_TRUE(testing::VectorNear(ProjectOnPlane({1, 2, 3}, {0, 2, 0}), {1, 0, 3}, 1e-6f));
  EXPECT_TRUE(testing::VectorNear(ClampMagnitude({0, 0, 10}, 2.0f), {0, 0, 2}, 1e-6f));
  EXPECT_TRUE(testing::VectorNear(ClampMagnitude({0, 0, 1}, 2.0f), {0, 0, 1}, 0.0f));
}

TEST(ColorTest, LerpBlendsEveryChannelAndClamps) {
  const Color mid = Lerp(Color::black, Color::white.WithAlpha(0.0f), 0.5f);
  // An alpha of 0.5 also shows that black starts opaque, since the other end was given alpha 0.
  // Halves are exact in float, so plain equality works.
  EXPECT_EQ(mid, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Lerp(Color::red, Color::blue, 2.0f), Color::blue);
}

}  // namespace
}  // namespace engine
