/*
 * Checks which state an Animator is in and how it moves between states, by Play, CrossFade or
 * transitions. Each state holds the body at its own height (1, 2 or 3), so the height after some
 * frames tells which clip is posing it, and a value in between shows a blend.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "tests/engine/anim/anim_world.h"

namespace engine {
namespace {

std::shared_ptr<const AnimationClip> HeightClip(const char* name, float height, WrapMode mode, float length = 1.0f) {
  auto clip = std::make_shared<AnimationClip>(name, length, mode);
  clip->SetCurve("Body", AnimatedProperty::PositionY, AnimationCurve::Constant(height));
  return clip;
}

class AnimatorTest : public testing::AnimWorld {
 protected:
  AnimatorTest() {
    car = world.CreateGameObject("Car");
    body = world.CreateGameObject("Body", &car->transform());
    animator = car->AddComponent<Animator>();
    // The first state added is the one the animator starts in.
    animator->AddState("CarIdle", HeightClip("Idle", 1, WrapMode::Loop));
    animator->AddState("CarMove", HeightClip("Move", 2, WrapMode::Loop));
    animator->AddState("CarSpeedMax", HeightClip("Boost", 3, WrapMode::Once, 0.5f));
  }
  float height() const { return body->transform().localPosition().y; }

  GameObject* car;
  GameObject* body;
  Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndSwitchesOnPlayAndCrossFade) {
  // No state is current until a frame has run.
  EXPECT_EQ(animator->currentStateName(), "");
  RunFrames(2);
  EXPECT_TRUE(animator->IsInState("CarIdle"));
  EXPECT_FLOAT_EQ(height(), 1.0f);

  ASSERT_TRUE(animator->Play("CarMove"));
  RunFrames(1);
  EXPECT_EQ(animator->currentStateName(), "CarMove");
  EXPECT_FLOAT_EQ(height(), 2.0f);
  EXPECT_NEAR(animator->normalizedTime(), 1.0f / 60, 1e-4f);

  EXPECT_FALSE(animator->Play("CarFly"));
  EXPECT_EQ(animator->currentStateName(), "CarMove");

  ASSERT_TRUE(animator->CrossFade("CarIdle", 0.5f));
  // The target counts as current as soon as the fade starts, while the pose still blends: halfway,
  // at 0.25 s, the height is (2 + 1) / 2 = 1.5.
  EXPECT_EQ(animator->currentStateName(), "CarIdle");
  RunFrames(15);
  EXPECT_NEAR(height(), 1.5f, 0.01f);
  RunFrames(20);
  EXPECT_FLOAT_EQ(height(), 1.0f);
}

TEST_F(AnimatorTest, TransitionsFollowBoolsTriggersAndTheEndOfAClip) {
  animator->AddTransition({"CarIdle", "CarMove", TransitionCondition::BoolTrue, "moving", 0.0f});
  animator->AddTransition({"CarMove", "CarIdle", TransitionCondition::BoolFalse, "moving", 0.0f});
  // An empty source name does not tie the transition to one state; below it is taken from CarMove.
  animator->AddTransition({"", "CarSpeedMax", TransitionCondition::Trigger, "boost", 0.0f});
  animator->AddTransition({"CarSpeedMax", "CarMove", TransitionCondition::ClipEnd, "", 0.0f});
  animator->SetBool("moving", false);
  RunFrames(5);
  EXPECT_TRUE(animator->IsInState("CarIdle"));

  animator->SetBool("moving", true);
  RunFrames(1);
  EXPECT_TRUE(animator->IsInState("CarMove"));
  EXPECT_FLOAT_EQ(height(), 2.0f);

  animator->SetTrigger("boost");
  RunFrames(1);
  EXPECT_TRUE(animator->IsInState("CarSpeedMax"));
  EXPECT_FALSE(animator->GetBool("boost")) << "taking the transition uses the trigger up";
  RunFrames(10);
  EXPECT_TRUE(animator->IsInState("CarSpeedMax")) << "a used trigger does not fire again";
  EXPECT_FLOAT_EQ(height(), 3.0f);

  // About 36 frames or 0.6 s in the boost state, past its 0.5 s clip. "moving" is still true, so
  // CarMove is not left again at once.
  RunFrames(25);
  EXPECT_TRUE(animator->IsInState("CarMove")) << "the boost clip ended";
  animator->SetBool("moving", false);
  RunFrames(1);
  EXPECT_TRUE(animator->IsInState("CarIdle"));
}

}  // namespace
}  // namespace engine
