/*
 * Drives World::Frame with chosen durations, so the results do not depend on how fast the test
 * runs. Small components count their hook calls, and the tests compare those counts and the
 * clock's values with the sum of the durations fed in. The random generator is checked apart,
 * without a world.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "engine/core/world.h"

namespace engine {
namespace {

struct StepCounter : Behaviour<StepCounter> {
  int fixedSteps = 0;
  float fixedDelta = 0;
  void FixedUpdate() override {
    ++fixedSteps;
    // Inside a fixed step deltaTime gives the fixed step, whatever the frame's duration or the
    // time scale.
    fixedDelta = Time::deltaTime();
  }
};

TEST(Loop, FixedStepsFollowGameTimeAtTheFixedRate) {
  struct Case {
    float fixed;
    float timeScale;
    int frames;
    int expectedSteps;
  };
  // Sixty frames make one second: 1 / 0.02 gives 50 steps, half speed gives 0.5 / 0.02 = 25, and a
  // scale of 0 gives none.
  const Case cases[] = {{0.02f, 1, 60, 50}, {1.0f / 60, 1, 60, 60}, {0.02f, 0.5f, 60, 25}, {0.02f, 0, 60, 0}};
  for (const Case& c : cases) {
    World world;
    world.time().fixedDeltaTime = c.fixed;
    world.time().timeScale = c.timeScale;
    auto* counter = world.CreateGameObject()->AddComponent<StepCounter>();
    for (int i = 0; i < c.frames; ++i) world.Frame(1.0f / 60);
    EXPECT_EQ(counter->fixedSteps, c.expectedSteps) << "fixed " << c.fixed << " scale " << c.timeScale;
    if (c.expectedSteps) {
      EXPECT_FLOAT_EQ(counter->fixedDelta, c.fixed);
    }
  }
}

TEST(Loop, ALongStallRunsAtMostTheCappedNumberOfSteps) {
  World world;
  auto* counter = world.CreateGameObject()->AddComponent<StepCounter>();
  world.Frame(5.0f);
  // At 0.02 s a step, the rate the paused test below counts on, 5 s would ask for 250 steps.
  EXPECT_EQ(counter->fixedSteps, 8);
}

TEST(Loop, TimeAdvancesByTheFrameDuration) {
  World world;
  for (int i = 0; i < 120; ++i) world.Frame(1.0f / 60);
  EXPECT_NEAR(Time::time(), 2.0f, 1e-4f);
  EXPECT_EQ(Time::frameCount(), 120);
}

struct FrameCounter : Behaviour<FrameCounter> {
  int updates = 0, lateUpdates = 0;
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
};

// A paused game holds still (its time, fixed steps and frame hooks) while the interface that
// resumes it keeps answering; once resumed it carries on from where it stopped.
TEST(Loop, APausedWorldHoldsGameTimeAndRunsOnlyWhatRunsWhilePaused) {
  World world;
  GameObject* object = world.CreateGameObject();
  auto* game = object->AddComponent<FrameCounter>();
  auto* steps = object->AddComponent<StepCounter>();
  auto* panel = object->AddComponent<FrameCounter>();
  // Set on one of two components of the same type on the same object, so the flag has to work per
  // component.
  panel->SetRunsWhilePaused(true);
  for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60);
  const int stepsBefore = steps->fixedSteps;
  world.SetPaused(true);
  for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60);
  // Game time stops at 30 / 60 = 0.5 s, while unscaled time counts all 90 frames: 1.5 s.
  EXPECT_NEAR(Time::time(), 0.5f, 1e-4f);
  EXPECT_NEAR(world.time().unscaledTime, 1.5, 1e-4);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(steps->fixedSteps, stepsBefore);
  EXPECT_EQ(game->updates, 30);
  EXPECT_EQ(game->lateUpdates, 30);
  EXPECT_EQ(panel->updates, 90);
  EXPECT_EQ(panel->lateUpdates, 90);
  world.SetPaused(false);
  for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
  EXPECT_EQ(game->updates, 60);
  // One second of running frames gives 50 steps: the paused second leaves none to catch up on.
  EXPECT_EQ(steps->fixedSteps, 50);
}

TEST(RandomGenerator, TheSameSeedGivesTheSameDrawsAndRangesHoldTheirBounds) {
  Random::InitState(7);
  std::vector<uint32_t> first;
  for (int i = 0; i < 16; ++i) first.push_back(Random::NextUint());
  Random::InitState(7);
  for (uint32_t v : first) EXPECT_EQ(Random::NextUint(), v);

  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    const int r = Random::Range(1, 5);
    ASSERT_GE(r, 1);
    ASSERT_LT(r, 5);
    seen.insert(r);
    const float f = Random::Range(-2.0f, 3.0f);
    ASSERT_GE(f, -2.0f);
    ASSERT_LE(f, 3.0f);
  }
  // The integer range leaves out its upper end, so only 1 to 4 can turn up, and all four must.
  EXPECT_EQ(seen.size(), 4u);
  EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its start";
}

}  // namespace
}  // namespace engine
