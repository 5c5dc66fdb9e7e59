// Tweens end safely: with their targets, when killed (also from inside callbacks), and
// their handles go stale instead of reaching a reused slot.
#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/tween/tween_world.h"

namespace engine {
namespace {

// Checks how tweens end and what is left of them. The tests start tweens on the TweenWorld
// fixture, step frames, and end the tweens by destroying a target or link, by Kill or KillAll, or
// by letting them run out; then they compare callback counts, positions and the number still
// playing. Callbacks lives on the test's stack and is filled through Count, while Glow keeps its
// counters inside a component that can itself be destroyed. The last test runs without a tween
// system at all.
struct Glow : Behaviour<Glow> {
  float brightness = 0.0f;
  int updates = 0;
  int completions = 0;
};

struct Callbacks {
  int starts = 0;
  int updates = 0;
  int completions = 0;
};

// Captures counts by reference, so counts must outlive the tween. A callback set later on the
// returned tween replaces the one set here, so such a callback has to do its own counting.
Tween& Count(Tween& tween, Callbacks& counts) {
  return tween.OnStart([&counts] { ++counts.starts; })
      .OnUpdate([&counts] { ++counts.updates; })
      .OnComplete([&counts] { ++counts.completions; });
}

using LifetimeTest = TweenWorld;

TEST_F(LifetimeTest, ADestroyedTargetStopsItsTweensSilently) {
  GameObject* car = world.CreateGameObject("Car");
  Callbacks counts;
  Tween move = tweens->LocalMoveY(&car->transform(), -20.0f, 0.5f);
  Count(move, counts);
  RunFrames(3, 1.0f / 60);
  const int updatesBefore = counts.updates;
  Destroy(car);
  // A full second passes, well beyond the 0.45 s the tween had left, so a completion that still
  // fired would be counted.
  RunFrames(60, 1.0f / 60);
  EXPECT_EQ(counts.updates, updatesBefore);
  EXPECT_EQ(counts.completions, 0);
  EXPECT_EQ(tweens->TotalPlaying(), 0u);
  EXPECT_FALSE(tweens->IsActive(move));
}

TEST_F(LifetimeTest, ADestroyedLinkStopsTheTweenBeforeItsCallbacksCanReachFreedMemory) {
  GameObject* lamp = world.CreateGameObject("Lamp");
  auto* glow = lamp->AddComponent<Glow>();
  // The lambdas hold a raw pointer; the last argument names glow as the target, which ties the
  // tween's life to it.
  tweens->To([glow] { return glow->brightness; }, [glow](float v) { glow->brightness = v; }, 1.0f, 0.5f, glow)
      .OnUpdate([glow] { ++glow->updates; })
      .OnComplete([glow] { ++glow->completions; });
  Transform* sign = NewTransform("Sign");
  // The sign itself stays alive, so only the link to glow can stop this tween.
  tweens->LocalMoveX(sign, 5.0f, 0.5f).SetLink(glow);
  RunFrames(2, 1.0f / 60);
  const float signX = sign->localPosition().x;
  Destroy(glow);  // the lamp lives on; the component the callbacks capture does not
  RunFrames(60, 1.0f / 60);
  EXPECT_EQ(tweens->TotalPlaying(), 0u);
  EXPECT_EQ(sign->localPosition().x, signX);
}

TEST_F(LifetimeTest, KillEitherJumpsToTheEndAndCompletesOnceOrStaysAndCallsNothing) {
  struct Case {
    bool complete;
    float expectedY;
    int completions;
  };
  // After 0.25 s of a linear 1 s move to 10, y is 2.5. Killing with complete jumps to 10 and calls
  // OnComplete once; killing without it leaves 2.5. Neither adds an OnUpdate call.
  for (const Case& c : {Case{true, 10.0f, 1}, Case{false, 2.5f, 0}}) {
    Transform* box = NewTransform();
    Callbacks counts;
    Tween lift = tweens->LocalMoveY(box, 10.0f, 1.0f).SetEase(Ease::Linear);
    Count(lift, counts);
    RunFrames(1, 0.25f);
    const int updates = counts.updates;
    // The tween was started on the Transform, yet killing by its GameObject finds it too; the
    // result is the number of tweens ended.
    EXPECT_EQ(tweens->Kill(box->gameObject(), c.complete), 1);
    RunFrames(8, 0.25f);
    EXPECT_EQ(box->localPosition().y, c.expectedY) << "complete " << c.complete;
    EXPECT_EQ(counts.completions, c.completions) << "complete " << c.complete;
    EXPECT_EQ(counts.updates, updates) << "complete " << c.complete;
    // The handle is stale by now, so asking for completion again ends nothing and cannot call
    // OnComplete twice.
    EXPECT_EQ(tweens->Kill(lift, true), 0);
  }
}

TEST_F(LifetimeTest, KillByTargetMatchesTransformGameObjectAndLink) {
  GameObject* car = world.CreateGameObject("Car");
  auto* glow = car->AddComponent<Glow>();
  Transform* other = NewTransform();
  tweens->LocalMove(&car->transform(), glm::vec3(1), 1.0f);
  tweens->Scale(&car->transform(), glm::vec3(2), 1.0f);
  tweens->To([glow] { return glow->brightness; }, [glow](float v) { glow->brightness = v; }, 1.0f, 1.0f, glow);
  tweens->LocalMove(other, glm::vec3(1), 1.0f).SetLink(glow);
  EXPECT_TRUE(tweens->IsTweening(&car->transform()));
  // Only the move and the scale match. The tween on glow survives, although glow sits on the same
  // car.
  EXPECT_EQ(tweens->Kill(&car->transform()), 2);
  EXPECT_FALSE(tweens->IsTweening(&car->transform()));
  EXPECT_TRUE(tweens->IsTweening(glow));
  // One tween has glow as its target and the other, on a different object, has it as its link;
  // both count.
  EXPECT_EQ(tweens->Kill(glow), 2);
  EXPECT_FALSE(tweens->IsTweening(other));
  EXPECT_EQ(tweens->TotalPlaying(), 0u);
}

TEST_F(LifetimeTest, KillAllFromInsideACompletionNeverCompletesAnyTweenTwice) {
  for (const bool complete : {false, true}) {
    Callbacks first;
    Callbacks others[3];
    Tween quick = tweens->LocalMoveX(NewTransform(), 1.0f, 0.1f);
    // Replaces the OnComplete from Count, hence the increment here. KillAll runs while quick is
    // itself completing and must not complete it a second time.
    Count(quick, first).OnComplete([&, complete] {
      ++first.completions;
      tweens->KillAll(complete);
    });
    for (Callbacks& counts : others) {
      Tween slow = tweens->LocalMoveX(NewTransform(), 1.0f, 0.5f);
      Count(slow, counts);
    }
    // The quick tween ends at 0.1 s, when the slow ones still have 0.4 s to go. Running on to 1 s
    // would expose any that survived or completed again.
    RunSeconds(1.0f, 60);
    EXPECT_EQ(first.completions, 1) << "complete " << complete;
    for (const Callbacks& counts : others) EXPECT_EQ(counts.completions, complete ? 1 : 0) << "complete " << complete;
    EXPECT_EQ(tweens->TotalPlaying(), 0u);
  }
}

TEST_F(LifetimeTest, KillingItsOwnTargetFromItsUpdateIsSafe) {
  Transform* mover = NewTransform();
  Callbacks counts;
  Tween move = tweens->LocalMoveX(mover, 1.0f, 0.5f);
  // The tween is killed from inside its own callback at the first frame; the nine frames after it
  // must not call the callback again.
  Count(move, counts).OnUpdate([&] {
    ++counts.updates;
    tweens->Kill(mover);
  });
  RunFrames(10, 1.0f / 60);
  EXPECT_EQ(counts.updates, 1);
  EXPECT_EQ(counts.completions, 0);
}

TEST_F(LifetimeTest, ATweenStartedInsideACallbackTakesItsFirstStepAtTheNextUpdate) {
  Transform* first = NewTransform();
  Transform* second = NewTransform();
  bool secondDone = false;
  tweens->LocalMoveX(first, 1.0f, 0.25f).OnComplete([&] {
    tweens->LocalMoveX(second, 8.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { secondDone = true; });
  });
  RunFrames(1, 0.25f);
  EXPECT_EQ(first->localPosition().x, 1.0f);
  // The second tween was started during this frame's update but has not moved; it takes none of
  // the frame's 0.25 s.
  EXPECT_EQ(second->localPosition().x, 0.0f);
  RunFrames(1, 0.25f);
  // Its first step is a quarter of the 1 s move to 8, which is 2.
  EXPECT_EQ(second->localPosition().x, 2.0f);
  RunFrames(3, 0.25f);
  EXPECT_TRUE(secondDone);
}

TEST_F(LifetimeTest, StaleHandlesNeverReachTheTweenThatReusesTheirSlot) {
  Transform* mover = NewTransform();
  const TweenHandle old = tweens->LocalMoveX(mover, 1.0f, 0.1f);
  RunSeconds(0.2f, 60);
  const TweenHandle reused = tweens->LocalMoveX(mover, 2.0f, 0.5f);
  // The slot really is reused, so the index alone cannot tell the two handles apart.
  EXPECT_EQ(reused.index, old.index);
  // If the old handle reached the new tween, this would freeze it and x would never arrive at 2.
  tweens->Pause(old);
  EXPECT_EQ(tweens->Kill(old, true), 0);
  EXPECT_FALSE(tweens->IsActive(old));
  RunSeconds(0.5f, 60);
  EXPECT_EQ(mover->localPosition().x, 2.0f);
}

TEST_F(LifetimeTest, PausedTweensHoldStillUntilPlayed) {
  Transform* mover = NewTransform();
  const TweenHandle move = tweens->LocalMoveX(mover, 4.0f, 1.0f).SetEase(Ease::Linear);
  RunFrames(1, 0.25f);
  tweens->Pause(move);
  // The pause lasts 1 s, longer than the 0.75 s left, yet x stays at 4 * 0.25 = 1.
  RunFrames(4, 0.25f);
  EXPECT_EQ(mover->localPosition().x, 1.0f);
  EXPECT_TRUE(tweens->IsActive(move));
  tweens->Play(move);
  RunFrames(1, 0.25f);
  EXPECT_EQ(mover->localPosition().x, 2.0f);
}

TEST_F(LifetimeTest, CapturesAreReleasedWhenTheTweenEnds) {
  auto token = std::make_shared<int>(0);
  tweens->LocalMoveX(NewTransform(), 1.0f, 0.5f).OnComplete([token] { ++*token; });
  tweens->LocalMoveX(NewTransform(), 1.0f, 0.5f).OnUpdate([token] { ++*token; });
  // The local token and one copy in each of the two callbacks make 3. KillAll must destroy the
  // callbacks at once, with no update in between.
  EXPECT_EQ(token.use_count(), 3);
  tweens->KillAll();
  EXPECT_EQ(token.use_count(), 1);
}

TEST_F(LifetimeTest, SceneReloadsFreeTheTweensOfTheObjectsTheyDestroy) {
  world.AddScene(0, "Garage", [] {
    for (int i = 0; i < 10; ++i) {
      GameObject* car = GameObject::Create("Car");
      Tweens::Scale(&car->transform(), glm::vec3(0.8f), 0.5f).SetLoops(-1, LoopType::Yoyo);
      Tweens::LocalRotate(&car->transform(), {0, 180, 0}, 2.0f).SetLoops(-1, LoopType::Incremental);
    }
  });
  world.LoadScene(0);
  RunFrames(2, 1.0f / 60);
  const size_t afterFirstLoad = tweens->TotalPlaying();
  const size_t capacityAfterFirstLoad = tweens->capacity();
  // Ten cars with two endless tweens each.
  EXPECT_EQ(afterFirstLoad, 20u);
  for (int i = 0; i < 100; ++i) {
    world.LoadScene(0);
    RunFrames(2, 1.0f / 60);
  }
  // The scene has now been loaded 101 times; tweens that outlived their cars would have piled up
  // to 2020 and made the pool grow.
  EXPECT_EQ(tweens->TotalPlaying(), afterFirstLoad);
  EXPECT_EQ(tweens->capacity(), capacityAfterFirstLoad);
}

TEST(TweensWithoutASystem, CallsDoNothingAndGiveEmptyTweens) {
  EXPECT_EQ(Tweens::KillAll(), 0);
  EXPECT_EQ(Tweens::TotalPlaying(), 0u);
  World world;
  Transform* mover = &world.CreateGameObject()->transform();
  // With no system in any world the call returns an empty tween, and setters chained onto it must
  // still be harmless.
  Tween move = Tweens::LocalMoveX(mover, 1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([] {});
  EXPECT_FALSE(move.valid());
  EXPECT_FALSE(move.handle().valid());
  EXPECT_FALSE(Tweens::IsTweening(mover));
  world.Frame(1.0f);
  EXPECT_EQ(mover->localPosition().x, 0.0f);
}

}  // namespace
}  // namespace engine
