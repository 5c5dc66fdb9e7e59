/*
 * Checks how an Animator picks its state and what pose comes out of it. The fixture gives each
 * state a clip that holds the body at a height of its own, so reading one y value tells which
 * state is showing, or how far a fade has got. Tests change state by name, by hash or through
 * parameters that transitions watch, then run frames so the animator can act on them. State names
 * differ from clip names, and lookups go by the state's.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "tests/engine/anim/anim_world.h"

namespace engine {
namespace {

// The animator sits on the car, so the path names the body below it. A constant curve makes the
// height independent of the time within the clip.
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
    // The first state added is the one the animator starts in, so the order of these calls matters
    // to the tests.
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
  // No state is entered until the world has run a frame.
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

  // The target becomes the current state at once, while the pose follows over 30 frames: after 15
  // it is halfway from 2 to 1, at 1.5.
  ASSERT_TRUE(animator->CrossFade("CarIdle", 0.5f));
  EXPECT_EQ(animator->currentStateName(), "CarIdle");
  RunFrames(15);
  EXPECT_NEAR(height(), 1.5f, 0.01f);
  RunFrames(20);
  EXPECT_FLOAT_EQ(height(), 1.0f);
}

TEST_F(AnimatorTest, TransitionsFollowBoolsTriggersAndTheEndOfAClip) {
  animator->AddTransition({"CarIdle", "CarMove", TransitionCondition::BoolTrue, "moving", 0.0f});
  animator->AddTransition({"CarMove", "CarIdle", TransitionCondition::BoolFalse, "moving", 0.0f});
  // No source state is named, so the trigger can take the animator here from CarMove although no
  // transition between the two is listed.
  animator->AddTransition({"", "CarSpeedMax", TransitionCondition::Trigger, "boost", 0.0f});
  animator->AddTransition({"CarSpeedMax", "CarMove", TransitionCondition::ClipEnd, "", 0.0f});
  animator->SetBool("moving", false);
  RunFrames(5);
  EXPECT_TRUE(animator->IsInState("CarIdle"));

  // With a fade of 0 the new state and its height both show after a single frame.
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

  // The boost clip lasts 0.5 s, or 30 frames. One frame entered it and ten followed, so these 25
  // carry it past its end; "moving" is still true, which keeps the animator in CarMove afterwards.
  RunFrames(25);
  EXPECT_TRUE(animator->IsInState("CarMove")) << "the boost clip ended";
  animator->SetBool("moving", false);
  RunFrames(1);
  EXPECT_TRUE(animator->IsInState("CarIdle"));
}

// A hand whose finger layer plays over its arm layer: the finger pose wins where both
// animate, the arm's pose stays where only it does, and each layer keeps its own state.
TEST_F(AnimatorTest, LaterLayersOverrideEarlierOnesOnlyWhereTheyAnimate) {
  auto sway = std::make_shared<AnimationClip>("Sway", 1.0f, WrapMode::Loop);
  // The base state drives x and y, the finger states y alone. That is why the height comes from
  // the later layer while x = 5 shows through.
  sway->SetCurve("Body", AnimatedProperty::PositionY, AnimationCurve::Constant(7));
  sway->SetCurve("Body", AnimatedProperty::PositionX, AnimationCurve::Constant(5));
  animator->AddState("Sway", sway);
  const int fingers = animator->AddLayer("Fingers");
  EXPECT_EQ(animator->layerCount(), 2u);
  EXPECT_EQ(animator->layerName(fingers), "Fingers");
  animator->AddState("Point", HeightClip("Point", 4, WrapMode::Loop, 2.0f), 1.0f, fingers);
  animator->AddState("Fist", HeightClip("Fist", 6, WrapMode::Loop, 2.0f), 1.0f, fingers);
  // No layer 7 was added. The call must do no harm, and the state must not become playable, as the
  // Play on that layer shows.
  animator->AddState("Lost", HeightClip("Lost", 9, WrapMode::Loop), 1.0f, 7);

  ASSERT_TRUE(animator->Play("Sway"));
  RunFrames(2);
  EXPECT_TRUE(animator->IsInState("Point", fingers)) << "each layer starts in its first state";
  EXPECT_FLOAT_EQ(height(), 4.0f);
  EXPECT_FLOAT_EQ(body->transform().localPosition().x, 5.0f);

  EXPECT_FALSE(animator->Play("Point")) << "a state is found only on its own layer";
  EXPECT_FALSE(animator->Play("Lost", 7));
  EXPECT_TRUE(animator->IsInState("Sway"));

  // A quarter of Fist's two seconds: half a second of fade.
  ASSERT_TRUE(animator->CrossFadeNormalized("Fist", 0.25f, fingers));
  // Halfway through the fade the height is (4 + 6) / 2 = 5; 16 more frames take it one past the 30
  // it needs.
  RunFrames(15);
  EXPECT_NEAR(height(), 5.0f, 0.05f);
  RunFrames(16);
  EXPECT_FLOAT_EQ(height(), 6.0f);
  EXPECT_TRUE(animator->IsInState("Sway")) << "the other layer is left alone";
}

TEST_F(AnimatorTest, StatesAndParametersAnswerToTheirNamesHashes) {
  animator->AddTransition({"", "CarSpeedMax", TransitionCondition::Trigger, "boost", 0.0f});
  RunFrames(1);
  ASSERT_TRUE(animator->Play(StringToHash("CarMove")));
  EXPECT_TRUE(animator->IsInState(StringToHash("CarMove")));
  EXPECT_FALSE(animator->Play(StringToHash("CarFly")));
  ASSERT_TRUE(animator->CrossFade(StringToHash("CarIdle"), 0.0f));
  EXPECT_EQ(animator->currentStateName(), "CarIdle");

  // The parameter is first set by its number, without ever being declared by name.
  animator->SetBool(StringToHash("moving"), true);
  EXPECT_TRUE(animator->GetBool("moving")) << "the number and the name are one parameter";
  animator->SetTrigger(StringToHash("boost"));
  RunFrames(1);
  EXPECT_TRUE(animator->IsInState("CarSpeedMax")) << "a trigger set by its number fires a transition named by its name";
  EXPECT_FALSE(animator->GetBool(StringToHash("boost")));
}

TEST_F(AnimatorTest, AnyStateTransitionsToSelfUseUpATriggerForTheStateShown) {
  const struct {
    bool toSelf;
    const char* after;  // where it is once "boost" was set in CarSpeedMax and "move" took it on
  } cases[] = {{false, "CarSpeedMax"}, {true, "CarMove"}};
  for (const auto& c : cases) {
    // Transitions pile up on the one animator, but those of the first case are barred from
    // re-entering the state shown, so the ones added in the second case decide there.
    animator->AddTransition({"", "CarSpeedMax", TransitionCondition::Trigger, "boost", 0.0f, 0, c.toSelf});
    animator->AddTransition({"", "CarMove", TransitionCondition::Trigger, "move", 0.0f, 0, c.toSelf});
    animator->Play("CarSpeedMax");
    animator->SetTrigger("boost");
    RunFrames(1);
    // Barred from re-entering CarSpeedMax, the transition leaves "boost" set; allowed to, it uses
    // it up.
    EXPECT_EQ(animator->GetBool("boost"), !c.toSelf);
    animator->SetTrigger("move");
    // Two frames are needed. The first goes to CarMove; in the second a "boost" left over from
    // before pulls the animator back to CarSpeedMax, while a used one leaves it where it is.
    RunFrames(2);
    EXPECT_EQ(animator->currentStateName(), c.after) << (c.toSelf ? "to self" : "not to self");
    animator->ResetTrigger("boost");
  }
}

TEST(StringHash, IsStableAndTellsNamesApart) {
  // The second string is put together at run time, so equal hashes have to come from equal
  // characters and not from a shared address.
  EXPECT_EQ(StringToHash("Idle"), StringToHash(std::string("Id") + "le"));
  EXPECT_NE(StringToHash("Idle"), StringToHash("idle"));
  EXPECT_NE(StringToHash("GunShoot"), StringToHash("Gun"));
  // The constant is too large for a 32-bit int, and the cast wraps it to -2128831035, the signed
  // form that callers get.
  EXPECT_EQ(StringToHash(""), static_cast<int>(2166136261u)) << "a fixed function, not a per-run seed";
}

}  // namespace
}  // namespace engine
