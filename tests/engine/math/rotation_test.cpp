/*
 * Pins down the rotation conventions: which way positive yaw, pitch and roll turn, and the order
 * in which Euler combines them. The later tests build on that, comparing look, from-to and
 * interpolation results with rotations written as Euler angles. Rotations are mostly compared
 * through SameRotation, which accepts a quaternion and its negation as equal, while directions are
 * compared as vectors. Each test builds its own inputs and shares no state with the others.
 */
#include "engine/math/rotation.h"

#include <gtest/gtest.h>

#include "tests/engine/math/near.h"

namespace engine {
namespace {

using testing::DegreesNear;
using testing::SameRotation;
using testing::VectorNear;

TEST(RotationTest, PositiveYawTurnsForwardIntoRight) {
  EXPECT_TRUE(VectorNear(AngleAxis(90.0f, kWorldUp) * kWorldForward, kWorldRight, 1e-6f));
  EXPECT_TRUE(VectorNear(Forward(Euler(0, 90, 0)), kWorldRight, 1e-6f));
  EXPECT_TRUE(VectorNear(Right(Euler(0, 90, 0)), -kWorldForward, 1e-6f));
  // Positive pitch tips the nose down; positive roll tips the top over to the left.
  EXPECT_TRUE(VectorNear(Forward(Euler(90, 0, 0)), -kWorldUp, 1e-6f));
  EXPECT_TRUE(VectorNear(Up(Euler(0, 0, 90)), -kWorldRight, 1e-6f));
}

TEST(RotationTest, EulerAppliesRollThenPitchThenYaw) {
  // A quaternion product applies its rightmost factor first, so this rolls by 10, then pitches by
  // 20, then yaws by 30. Euler takes the same angles in the order pitch, yaw, roll.
  const Quaternion composed =
      AngleAxis(30.0f, kWorldUp) * AngleAxis(20.0f, kWorldRight) * AngleAxis(10.0f, kWorldForward);
  EXPECT_TRUE(SameRotation(Euler(20.0f, 30.0f, 10.0f), composed, 1e-4f));
  EXPECT_TRUE(SameRotation(Euler(Vector3(20.0f, 30.0f, 10.0f)), composed, 1e-4f));
}

// Angles with |pitch| < 90 read back exactly (modulo 360); the rest must at least rebuild
// the same rotation, since several angle triples name it.
TEST(RotationTest, EulerAnglesRoundTrip) {
  // DegreesNear compares modulo 360, so the yaw of 720 may read back as 0 and the roll of -5 as
  // 355. The range check further down then insists on the 0 to 360 form, with 360 itself excluded.
  const Vector3 exact[] = {
      {0, 0, 0},      {10, 20, 30}, {-10, -20, -30}, {45, 180, 270},
      {0, 359.5f, 0}, {89, 10, 20}, {89.9f, 45, 5},  {-89.9f, 300, 80},
      {-45, 90, 180}, {30, 0, 0},   {0, 0, 179.9f},  {5, 720, -5},
  };
  for (const Vector3& angles : exact) {
    SCOPED_TRACE(::testing::Message() << angles.x << " " << angles.y << " " << angles.z);
    const Vector3 back = EulerAngles(Euler(angles));
    EXPECT_TRUE(DegreesNear(back.x, angles.x, 0.02f));
    EXPECT_TRUE(DegreesNear(back.y, angles.y, 0.02f));
    EXPECT_TRUE(DegreesNear(back.z, angles.z, 0.02f));
    for (int axis = 0; axis < 3; ++axis) {
      EXPECT_GE(back[axis], 0.0f);
      EXPECT_LT(back[axis], 360.0f);
    }
  }
  // Pitch 120, yaw 30, roll 60 is the same rotation as pitch 60, yaw 210, roll 240, so comparing
  // the angles one by one would reject a valid answer. Rebuilding the rotation from them avoids
  // that.
  const Vector3 ambiguous[] = {
      {90, 0, 0},        {90, 30, 40},    {-90, 30, 40},       {270, 10, 0},
      {89.999f, 20, 70}, {-89.99f, 5, 5}, {89.9999f, 250, 10}, {-89.999f, 0, 300},
      {120, 30, 60},     {180, 0, 0},     {200, 100, 300},
  };
  for (const Vector3& angles : ambiguous) {
    SCOPED_TRACE(::testing::Message() << angles.x << " " << angles.y << " " << angles.z);
    const Vector3 back = EulerAngles(Euler(angles));
    EXPECT_TRUE(SameRotation(Euler(back), Euler(angles), 0.01f));
  }
  // At pitch 90, yaw and roll turn about the same vertical line, and only their difference
  // matters: yaw 30 with roll 40 equals yaw -10 with roll 0. The convention checked here puts the
  // whole turn into yaw and leaves roll at zero.
  const Vector3 gimbal = EulerAngles(Euler(90, 30, 40));
  EXPECT_TRUE(DegreesNear(gimbal.x, 90.0f, 0.02f));
  EXPECT_FLOAT_EQ(gimbal.z, 0.0f);
}

// The up vector is only a hint: expectedUp is what remains of it once the part along forward is
// removed and the rest is normalised.
struct LookCase {
  Vector3 forward;
  Vector3 up;
  Vector3 expectedUp;
};

TEST(RotationTest, LookRotationPointsForwardAndKeepsUpClose) {
  // For forward (1,1,0) and up (0,1,0), removing the shared part leaves (-0.5,0.5,0), which
  // normalises to the (-1,1,0) direction. Some inputs are not unit length, because length must not
  // affect the result.
  const LookCase cases[] = {
      {{0, 0, 1}, {0, 1, 0}, {0, 1, 0}},
      {{1, 0, 0}, {0, 1, 0}, {0, 1, 0}},
      {{0, 0, -3}, {0, 1, 0}, {0, 1, 0}},
      {{1, 1, 0}, {0, 1, 0}, glm::normalize(Vector3(-1, 1, 0))},
      {{0, 0, 1}, {1, 1, 0}, glm::normalize(Vector3(1, 1, 0))},
      {{0, 0, 1}, {0, 2, 2}, {0, 1, 0}},
  };
  for (const LookCase& c : cases) {
    const Quaternion rotation = LookRotation(c.forward, c.up);
    EXPECT_TRUE(VectorNear(Forward(rotation), glm::normalize(c.forward), 1e-5f));
    EXPECT_TRUE(VectorNear(Up(rotation), c.expectedUp, 1e-5f));
    EXPECT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
  }
}

TEST(RotationTest, LookRotationDegenerateInputs) {
  // A zero forward gives no direction, so the identity is expected. For the vertical directions
  // only forward is checked, which leaves the choice of up open.
  EXPECT_TRUE(SameRotation(LookRotation(Vector3(0.0f)), kIdentityRotation, 0.0f));
  EXPECT_TRUE(VectorNear(Forward(LookRotation({0, 1, 0})), {0, 1, 0}, 1e-5f));
  EXPECT_TRUE(VectorNear(Forward(LookRotation({0, -2, 0})), {0, -1, 0}, 1e-5f));
}

TEST(RotationTest, RightIsUpCrossForwardInTheLeftHandedFrame) {
  // Pitch and roll are non-zero so that the axes are tilted at every yaw, including 0 and 90.
  for (const float yaw : {0.0f, 37.0f, 90.0f, 200.0f}) {
    const Quaternion rotation = Euler(15.0f, yaw, -10.0f);
    EXPECT_TRUE(VectorNear(glm::cross(Up(rotation), Forward(rotation)), Right(rotation), 1e-5f));
  }
}

TEST(RotationTest, FromToRotationIncludingOppositeDirections) {
  // Opposite directions have a zero cross product, so it cannot supply the turning axis; two such
  // pairs on different axes cover that case. The (0,3,0) to (0,0,2) pair shows that length is
  // ignored.
  const Vector3 pairs[][2] = {
      {{0, 0, 1}, {1, 0, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}},
      {{0, 3, 0}, {0, 0, 2}}, {{1, 1, 1}, {1, 1, 1}},
  };
  for (const auto& pair : pairs) {
    EXPECT_TRUE(VectorNear(FromToRotation(pair[0], pair[1]) * glm::normalize(pair[0]),
                           glm::normalize(pair[1]), 1e-5f));
  }
}

TEST(RotationTest, SlerpTakesTheShortArcAndClamps) {
  const Quaternion from = Euler(0, 10, 0);
  const Quaternion to = -Euler(0, 100, 0);  // same rotation as yaw 100, opposite sign
  EXPECT_TRUE(SameRotation(Slerp(from, to, 0.5f), Euler(0, 55, 0), 1e-3f));
  EXPECT_TRUE(SameRotation(Slerp(from, to, 2.0f), Euler(0, 100, 0), 1e-3f));
  // The arc from yaw 10 to yaw 100 is 90 degrees, so twice that arc ends at 10 + 180 = 190. The
  // clamped call above stops at 100.
  EXPECT_TRUE(SameRotation(SlerpUnclamped(from, to, 2.0f), Euler(0, 190, 0), 1e-3f));
  EXPECT_TRUE(SameRotation(Lerp(from, to, 0.5f), Euler(0, 55, 0), 1e-3f));
  EXPECT_TRUE(SameRotation(Lerp(from, to, -1.0f), from, 1e-3f));
  EXPECT_NEAR(Angle(from, to), 90.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, 30.0f), Euler(0, 40, 0), 1e-3f));
  // Only 90 degrees remain, less than the 300 allowed, so the step must land on the target with no
  // error at all.
  EXPECT_TRUE(SameRotation(RotateTowards(from, to, 300.0f), to, 0.0f));
}

}  // namespace
}  // namespace engine
