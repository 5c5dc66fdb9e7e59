/*
 * Evaluates the easing curves directly, without a world or tweens. One test runs over the whole
 * Ease enum and checks the ends, the others check chosen points between them: exact shapes within
 * a tolerance, and the curves that leave the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/tween/ease.h"

namespace engine {
namespace {

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
  for (int i = 0; i < kEaseCount; ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f) << "ease " << i;
    EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f) << "ease " << i;
    // Times outside 0 to 1 are clamped, so a late frame still gets the end value.
    EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f) << "ease " << i;
    EXPECT_EQ(Evaluate(ease, 1.5f), 1.0f) << "ease " << i;
  }
}

TEST(Ease, CurvesHaveTheirShapeBetweenTheEnds) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125; OutBounce first touches 1 at t = 1 / 2.75.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},    {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},  {Ease::InQuart, 0.5f, 0.0625f},   {Ease::OutSine, 1.0f / 3, 0.5f},
      {Ease::InSine, 2.0f / 3, 0.5f},  {Ease::InOutSine, 0.5f, 0.5f},    {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::InOutCubic, 0.5f, 0.5f},  {Ease::OutBounce, 1.0f / 2.75f, 1.0f}, {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " t " << c.t;
}

TEST(Ease, BackAndElasticOvershootTheEndBeforeSettling) {
  EXPECT_LT(Evaluate(Ease::InBack, 0.3f), 0.0f);
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
  EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
  EXPECT_LT(Evaluate(Ease::InElastic, 0.9f), 0.0f);
}

}  // namespace
}  // namespace engine
