/*
 * Drives clip players on a small car tree and checks the pose after a counted number of frames. A
 * test builds a clip from curves, adds it to a component, runs frames through the world, then
 * reads transforms, weights or play state back. Time comes from those frames alone, so expected
 * values are plain curve arithmetic: 15 frames at 60 per second put a clip at 0.25 s. Clips find
 * their objects by child names, so the names in the tree and in the curve paths have to agree.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animated_values.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/math/rotation.h"
#include "tests/engine/anim/anim_world.h"
#include "tests/support/counting_new.h"

namespace engine {
namespace {

// Sets the car's x every Update, as a driving script would.
struct Steering : Behaviour<Steering> {
  // Reads y back and writes it unchanged, so a height set by a clip survives this script; x and z
  // are overwritten.
  void Update() override { transform().SetLocalPosition({5.0f, transform().localPosition().y, 0.0f}); }
};

// Stands for a receiver that can die before the clip does: it goes with its object, and the event
// linked to it has to go quiet.
struct Listener : Behaviour<Listener> {
  int heard = 0;
};

// Curve paths count from the object that holds the player, so the same clip path reaches a
// different object when the player sits on the body instead of the car.
class AnimationTest : public testing::AnimWorld {
 protected:
  AnimationTest() {
    car = world.CreateGameObject("Car");
    body = world.CreateGameObject("Body", &car->transform());
    wheel = world.CreateGameObject("WheelFL", &body->transform());
  }

  // y rises 0 to 2 over one second; the front wheel turns once.
  static std::shared_ptr<AnimationClip> MoveClip(WrapMode mode = WrapMode::Once) {
    auto clip = std::make_shared<AnimationClip>("CarMove", 1.0f, mode);
    // The slopes make checks easy: at 0.25 s y is 0.5 and the wheel has turned 90 degrees, at 0.5
    // s y is 1.
    clip->SetCurve("", AnimatedProperty::PositionY, AnimationCurve::Linear(0, 0, 1, 2));
    clip->SetCurve("Body/WheelFL", AnimatedProperty::RotationX, AnimationCurve::Linear(0, 0, 1, 360));
    return clip;
  }
  // Holds the car's y at a constant height.
  static std::shared_ptr<AnimationClip> HeightClip(const char* name, float height) {
    auto clip = std::make_shared<AnimationClip>(name, 1.0f, WrapMode::Loop);
    clip->SetCurve("", AnimatedProperty::PositionY, AnimationCurve::Constant(height));
    return clip;
  }

  GameObject* car;
  GameObject* body;
  GameObject* wheel;
};

TEST_F(AnimationTest, AClipMovesTheObjectAndANamedChild) {
  // With no call to Play the clip still runs, because a player starts by itself unless
  // playAutomatically is cleared.
  auto* animation = car->AddComponent<Animation>();
  animation->AddClip(MoveClip());
  RunFrames(15);
  EXPECT_NEAR(car->transform().localPosition().y, 0.5f, 1e-3f);
  EXPECT_NEAR(Angle(wheel->transform().localRotation(), Euler(90, 0, 0)), 0.0f, 0.1f);
  EXPECT_EQ(body->transform().localPosition(), Vector3(0.0f)) << "the body is not animated";
}

// A car reaching top speed or losing mid-race plays a clip for the first time: the players
// found their targets when the scene started, so that play allocates nothing.
TEST_F(AnimationTest, AFirstPlayAfterTheStartAllocatesNothing) {
  auto* animation = car->AddComponent<Animation>();
  animation->playAutomatically = false;
  animation->AddClip(HeightClip("CarIdle", 1.0f));
  animation->AddClip(MoveClip(WrapMode::Loop));
  auto* animator = body->AddComponent<Animator>();
  animator->AddState("Drive", HeightClip("Drive", 0.0f));
  animator->AddState("Lose", HeightClip("Lose", 2.0f));
  // Both players start and find their targets in these frames. The count has to be taken after
  // them, or that set-up work would be charged to the first play.
  RunFrames(2);
  const std::size_t before = AllocationCount();
  animation->CrossFade("CarMove", 0.25f);
  animator->Play("Lose");
  RunFrames(1);
  animation->Play("CarIdle");
  RunFrames(1);
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_FLOAT_EQ(body->transform().localPosition().y, 2.0f) << "the first play still moves what it animates";
}

TEST_F(AnimationTest, PropertiesNoClipAnimatesStayWithTheScripts) {
  // Script and clip share one local position. A player that wrote the whole vector back, and not
  // just y, could undo the script's x of 5.
  car->AddComponent<Steering>();
  car->AddComponent<Animation>()->AddClip(MoveClip());
  RunFrames(30);
  EXPECT_FLOAT_EQ(car->transform().localPosition().x, 5.0f);
  EXPECT_NEAR(car->transform().localPosition().y, 1.0f, 1e-3f);
}

TEST_F(AnimationTest, PlayRestartsStopHoldsThePoseAndOnceClipsEndOnTheirLastPose) {
  auto* animation = car->AddComponent<Animation>();
  animation->playAutomatically = false;
  animation->AddClip(MoveClip());
  RunFrames(5);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_EQ(car->transform().localPosition().y, 0.0f);

  // An unknown name is reported by the return value and starts nothing.
  EXPECT_FALSE(animation->Play("CarFly"));
  EXPECT_FALSE(animation->isPlaying());
  ASSERT_TRUE(animation->Play("CarMove"));
  RunFrames(30);
  EXPECT_TRUE(animation->IsPlaying("CarMove"));
  // The second Play comes 0.5 s into the clip. Carrying on from there would give y = 1.5 after 15
  // more frames; starting over gives 0.5.
  ASSERT_TRUE(animation->Play("CarMove"));
  RunFrames(15);
  EXPECT_NEAR(car->transform().localPosition().y, 0.5f, 1e-3f) << "Play starts over";

  animation->Stop();
  RunFrames(10);
  EXPECT_FALSE(animation->IsPlaying("CarMove"));
  EXPECT_NEAR(car->transform().localPosition().y, 0.5f, 1e-3f);

  // Play without a name runs the clip that was added. 70 frames pass the 60 it lasts, so the
  // player ends by itself and y stays at 2, not back at 0.
  animation->Play();
  RunFrames(70);
  EXPECT_FALSE(animation->isPlaying());
  EXPECT_FLOAT_EQ(car->transform().localPosition().y, 2.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsWeightsLinearlyAndStopsTheFadedClip) {
  auto* animation = car->AddComponent<Animation>();
  animation->AddClip(HeightClip("CarIdle", 0.0f));
  animation->AddClip(HeightClip("CarSpeedMax", 10.0f));
  RunFrames(10);
  ASSERT_TRUE(animation->IsPlaying("CarIdle"));
  // The fade lasts 30 frames. After 15 both weights are 0.5, so y is 0.5 * 0 + 0.5 * 10 = 5; the
  // 16 that follow go one frame past the end, where the faded clip has stopped.
  ASSERT_TRUE(animation->CrossFade("CarSpeedMax", 0.5f));
  RunFrames(15);
  EXPECT_NEAR(animation->GetState("CarIdle")->weight, 0.5f, 1e-3f);
  EXPECT_NEAR(animation->GetState("CarSpeedMax")->weight, 0.5f, 1e-3f);
  EXPECT_NEAR(car->transform().localPosition().y, 5.0f, 0.01f);
  RunFrames(16);
  EXPECT_FALSE(animation->IsPlaying("CarIdle"));
  EXPECT_TRUE(animation->IsPlaying("CarSpeedMax"));
  EXPECT_FLOAT_EQ(animation->GetState("CarSpeedMax")->weight, 1.0f);
  EXPECT_FLOAT_EQ(car->transform().localPosition().y, 10.0f);
  // A fade to an unknown clip has to leave the current one playing at full weight.
  EXPECT_FALSE(animation->CrossFade("CarReverse", 0.2f));
  EXPECT_TRUE(animation->IsPlaying("CarSpeedMax"));
}

TEST_F(AnimationTest, GameTimeDrivesClipsWhateverTheFrameRateAndTheTimeScaleSlowsThem) {
  struct Case {
    int framesPerSecond;
    float timeScale;
    float clipSpeed;
    float expectedY;
  };
  // Each case runs half a second of real time, so y is 2 * 0.5 * timeScale * clipSpeed. The last
  // case reaches the clip's very end, where ClampForever holds y at 2 instead of wrapping to 0.
  const Case cases[] = {{60, 1.0f, 1.0f, 1.0f}, {30, 1.0f, 1.0f, 1.0f}, {60, 0.5f, 1.0f, 0.5f}, {60, 1.0f, 2.0f, 2.0f}};
  for (const Case& c : cases) {
    // A world for each case keeps the time scale and pose of one from reaching the next.
    World local;
    GameObject* object = local.CreateGameObject("Car");
    auto* animation = object->AddComponent<Animation>();
    animation->AddClip(MoveClip(WrapMode::ClampForever));
    animation->SetSpeed("CarMove", c.clipSpeed);
    local.time().timeScale = c.timeScale;
    for (int i = 0; i < c.framesPerSecond / 2; ++i) local.Frame(1.0f / c.framesPerSecond);
    EXPECT_NEAR(object->transform().localPosition().y, c.expectedY, 1e-3f) << c.framesPerSecond << " fps";
  }
}

TEST_F(AnimationTest, EventsFireOncePerLoopAndNeverAfterTheirLinkDies) {
  GameObject* hud = world.CreateGameObject("Hud");
  auto* listener = hud->AddComponent<Listener>();
  auto clip = HeightClip("CarIdle", 0.0f);
  clip->SetWrapMode(WrapMode::Loop);
  int unlinked = 0;
  // The last argument ties the event to the listener's life, since the callback holds a bare
  // pointer. The second event has no link and goes on firing.
  clip->AddEvent(0.25f, [listener] { ++listener->heard; }, listener);
  clip->AddEvent(0.0f, [&unlinked] { ++unlinked; });
  car->AddComponent<Animation>()->AddClip(clip);
  RunFrames(3 * 60 + 30);  // 3.5 loops
  // In 3.5 loops the time 0.25 is passed at 0.25, 1.25, 2.25 and 3.25 s, and the time 0 at the
  // start and at 1, 2 and 3 s: four each. Two further loops add the starts at 4 and 5 s, which
  // makes six.
  EXPECT_EQ(listener->heard, 4);
  EXPECT_EQ(unlinked, 4);
  world.Destroy(hud);
  RunFrames(120);  // a freed listener would show up under the address sanitizer
  EXPECT_EQ(unlinked, 6);
}

TEST_F(AnimationTest, AnEventMayRestartItsOwnClip) {
  auto* animation = car->AddComponent<Animation>();
  auto clip = MoveClip();
  int restarts = 0;
  // Play is called from inside the player's own event handling. The event is due at 0.46 * 60 =
  // 27.6, so about every 28th frame; four rounds take 112 of the 125 frames, and the rest leaves y
  // near 0.43.
  clip->AddEvent(0.46f, [animation, &restarts] {
    ++restarts;
    animation->Play("CarMove");
  });
  animation->AddClip(clip);
  RunFrames(125);
  EXPECT_EQ(restarts, 4);
  EXPECT_TRUE(animation->isPlaying());
  EXPECT_LT(car->transform().localPosition().y, 1.0f);
}

TEST_F(AnimationTest, TargetsAreFoundAgainWhenTheTreeChanges) {
  auto* animation = car->AddComponent<Animation>();
  auto clip = MoveClip(WrapMode::Loop);
  // No Spoiler exists yet. The curve has to wait without harm to the others and take hold once an
  // object of that name appears.
  clip->SetCurve("Body/Spoiler", AnimatedProperty::ScaleY, AnimationCurve::Constant(3));
  animation->AddClip(clip);
  RunFrames(15);
  world.Destroy(wheel);
  RunFrames(2);
  GameObject* spare = world.CreateGameObject("WheelFL", &body->transform());
  GameObject* spoiler = world.CreateGameObject("Spoiler", &body->transform());
  RunFrames(15);
  EXPECT_GT(EulerAngles(spare->transform().localRotation()).x, 1.0f);
  EXPECT_FLOAT_EQ(spoiler->transform().localScale().y, 3.0f);

  // Outside the car the path no longer leads to the spoiler. Its scale is set to 1 by hand because
  // a player still holding the old target would put it back to 3.
  spoiler->transform().SetParent(nullptr);
  spoiler->transform().SetLocalScale(Vector3(1.0f));
  RunFrames(5);
  EXPECT_FLOAT_EQ(spoiler->transform().localScale().y, 1.0f) << "an object moved out of the car is let go";
}

TEST_F(AnimationTest, AnInstantiatedCarAnimatesItsOwnParts) {
  car->AddComponent<Animation>()->AddClip(MoveClip(WrapMode::Loop));
  RunFrames(5);
  GameObject* copy = world.Instantiate(car);
  copy->transform().SetLocalPosition({0, 0, 50});
  const Quaternion templateWheel = wheel->transform().localRotation();
  // Stops the template alone. If the copy still drove the template's parts, the template's wheel
  // would go on turning and its own would not.
  car->GetComponent<Animation>()->Stop();
  RunFrames(15);
  EXPECT_EQ(wheel->transform().localRotation(), templateWheel);
  EXPECT_GT(EulerAngles(copy->transform().Find("Body/WheelFL")->localRotation()).x, 1.0f);
}

TEST_F(AnimationTest, FloatChannelsAndTheActiveFlag) {
  GameObject* fill = world.CreateGameObject("Fill", &car->transform());
  GameObject* light = world.CreateGameObject("Light", &car->transform());
  auto clip = std::make_shared<AnimationClip>("Countdown", 1.0f);
  clip->SetFloatCurve("Fill", "_Fill", AnimationCurve::Linear(0, 0, 1, 1));
  // The two checks lie on either side of the key at 0.4 s: the light is on at 0.25 s and off at
  // 0.5 s.
  clip->SetCurve("Light", AnimatedProperty::Active, {{0, 1}, {0.4f, 0}});
  car->AddComponent<Animation>()->AddClip(clip);
  RunFrames(15);
  // The test never adds this component; playing the float curve puts it on the target.
  auto* values = fill->GetComponent<AnimatedValues>();
  ASSERT_NE(values, nullptr);
  EXPECT_NEAR(values->Get("_Fill"), 0.25f, 1e-3f);
  EXPECT_TRUE(light->activeSelf());
  RunFrames(15);
  EXPECT_NEAR(values->Get("_Fill"), 0.5f, 1e-3f);
  EXPECT_FALSE(light->activeSelf());
  // A channel no clip has written gives back the caller's fallback.
  EXPECT_EQ(values->Get("_Alpha", -1.0f), -1.0f);
}

}  // namespace
}  // namespace engine
