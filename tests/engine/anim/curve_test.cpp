/*
 * Checks the arithmetic under the animation components without a world: sampling curves, wrapping
 * play time into a clip, working out a clip's length and counting event passes. Most tests are
 * tables of inputs with expected values worked out by hand, and a case's name or values are
 * printed when it fails.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/clip_player.h"

namespace engine {
namespace {

using K = KeyInterpolation;

TEST(AnimationCurve, SamplesEachKindOfSegmentAndHoldsOutsideTheKeys) {
  const AnimationCurve linear = AnimationCurve::Linear(0, 0, 1, 10);
  // Both ends are flat, so the value is 10 * (3t^2 - 2t^3): at 0.25 that is 10 * (0.1875 -
  // 0.03125) = 1.5625. In the next curve the slope of 15 arriving at the inner key pulls the
  // halfway value from 5 down by 15 / 8 to 3.125.
  const AnimationCurve smooth = AnimationCurve::Smooth(0, 0, 1, 10);
  // The inner key's slope is (30 - 0) / 2 = 15 per second.
  const AnimationCurve smoothThree{{0, 0, K::Smooth}, {1, 10, K::Smooth}, {2, 30, K::Smooth}};
  // A key's kind rules the segment that starts at it: 3 is held until 1 s, then 7 runs straight to
  // 9.
  const AnimationCurve step{{0, 3, K::Constant}, {1, 7, K::Linear}, {2, 9, K::Linear}};
  const AnimationCurve single = AnimationCurve::Constant(4);
  struct Case {
    const char* name;
    const AnimationCurve& curve;
    float time;
    float expected;
  };
  const Case cases[] = {
      {"linear before the first key", linear, -1.0f, 0.0f},
      {"linear on the first key", linear, 0.0f, 0.0f},
      {"linear quarter way", linear, 0.25f, 2.5f},
      {"linear after the last key", linear, 3.0f, 10.0f},
      {"smooth eases in", smooth, 0.25f, 1.5625f},
      {"smooth half way", smooth, 0.5f, 5.0f},
      {"smooth eases out", smooth, 0.75f, 8.4375f},
      {"smooth uses the inner slope", smoothThree, 0.5f, 3.125f},
      {"smooth on the inner key", smoothThree, 1.0f, 10.0f},
      {"step holds until the next key", step, 0.99f, 3.0f},
      {"step reaches the next key", step, 1.0f, 7.0f},
      {"linear after a step", step, 1.5f, 8.0f},
      {"one key everywhere", single, 12.0f, 4.0f},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-4f) << c.name;
  // A curve without keys gives 0.
  EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurve, KeysStaySortedAndAKeyAtTheSameTimeReplacesTheOld) {
  AnimationCurve curve;
  curve.AddKey({2, 20});
  curve.AddKey({0, 0});
  curve.AddKey({1, 5});
  // Replaces the 5, so halfway to the last key is (10 + 20) / 2 = 15; the old key would give 12.5.
  curve.AddKey({1, 10});
  ASSERT_EQ(curve.keys().size(), 3u);
  EXPECT_EQ(curve.keys()[1].value, 10.0f);
  EXPECT_NEAR(curve.Evaluate(1.5f), 15.0f, 1e-5f);
  EXPECT_EQ(curve.lastKeyTime(), 2.0f);
}

TEST(AnimationClip, WrapModesPlaceThePlayHead) {
  struct Case {
    WrapMode mode;
    double time;
    float expected;
  };
  // The clip is 2 s long. Ping-pong repeats every 4 s: 2.5 is on the way back at 4 - 2.5 = 1.5,
  // and 4.25 is 0.25 into the next round.
  const Case cases[] = {
      {WrapMode::Once, 0.5, 0.5f},          {WrapMode::Once, 3.0, 2.0f},
      {WrapMode::ClampForever, 9.0, 2.0f},  {WrapMode::ClampForever, -1.0, 0.0f},
      {WrapMode::Loop, 2.5, 0.5f},          {WrapMode::Loop, 4.0, 0.0f},
      {WrapMode::Loop, 1.999, 1.999f},      {WrapMode::PingPong, 1.5, 1.5f},
      {WrapMode::PingPong, 2.5, 1.5f},      {WrapMode::PingPong, 3.0, 1.0f},
      {WrapMode::PingPong, 4.25, 0.25f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(WrapClipTime(c.mode, c.time, 2.0f), c.expected, 1e-5f)
        << "mode " << static_cast<int>(c.mode) << " at " << c.time;
  // A clip of no length has no loop to divide by and stays at 0.
  EXPECT_EQ(WrapClipTime(WrapMode::Loop, 5.0, 0.0f), 0.0f);
}

TEST(AnimationClip, LengthIsGivenOrTheLastKeyAndCurvesForOneTargetReplaceEachOther) {
  AnimationClip clip("Pop");
  clip.SetCurve("", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 0.4f, 2));
  clip.SetCurve("Badge", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 0.6f, 2));
  // Takes the place of the first curve, same path and property, leaving two. With no length given,
  // the latest key counts: Badge's 0.6.
  clip.SetCurve("", AnimatedProperty::ScaleX, AnimationCurve::Linear(0, 1, 0.3f, 2));
  EXPECT_EQ(clip.curves().size(), 2u);
  EXPECT_FLOAT_EQ(clip.length(), 0.6f);
  EXPECT_FLOAT_EQ(AnimationClip("Spin", 2.0f, WrapMode::Loop).length(), 2.0f);

  clip.SetCurve("Light", AnimatedProperty::Active, AnimationCurve::Linear(0, 1, 0.5f, 0));
  // A straight line would give 1 - 0.4 / 0.5 = 0.2 here; the flag holds 1 until its next key.
  EXPECT_EQ(clip.curves().back().curve.Evaluate(0.4f), 1.0f) << "the active flag always steps";
}

// The start of a stretch counts and its end does not, so frames that follow on from each other
// count an event once. An event at 0.5 is missed by 0 to 0.5 and caught by 0.5 to 0.6. Ping-pong
// passes 0.25 at 0.25 and 1.75, but its turning point at 1 just once a turn.
TEST(ClipEvents, PassesOverAStretchOfPlayTime) {
  struct Case {
    const char* name;
    WrapMode mode;
    float eventTime;
    double from;
    double to;
    int expected;
  };
  // Clips here are one second long.
  const Case cases[] = {
      {"start event on the first frame", WrapMode::Once, 0.0f, 0.0, 0.016, 1},
      {"not yet reached", WrapMode::Once, 0.5f, 0.0, 0.5, 0},
      {"reached", WrapMode::Once, 0.5f, 0.5, 0.6, 1},
      {"end event when the end is crossed", WrapMode::Once, 1.0f, 0.9, 1.2, 1},
      {"end event only once", WrapMode::ClampForever, 1.0f, 1.2, 1.5, 0},
      {"once-clip events never come back", WrapMode::Once, 0.2f, 1.1, 5.0, 0},
      {"each loop", WrapMode::Loop, 0.5f, 0.0, 3.0, 3},
      {"loop start each time round", WrapMode::Loop, 0.0f, 0.9, 2.1, 2},
      {"loop end is passed as the next loop begins", WrapMode::Loop, 1.0f, 0.0, 1.0, 0},
      {"ping-pong both ways", WrapMode::PingPong, 0.25f, 0.0, 2.0, 2},
      {"ping-pong turning point once a turn", WrapMode::PingPong, 1.0f, 0.0, 3.5, 2},
      {"no time passed", WrapMode::Loop, 0.5f, 0.5, 0.5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(EventPasses(c.mode, c.eventTime, 1.0f, c.from, c.to), c.expected) << c.name;
}

}  // namespace
}  // namespace engine
