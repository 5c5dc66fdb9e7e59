/*
 * Drives PathFollower cars round a closed test track in a world of the fixture's own, then checks
 * their speed, distance, position and answers to bus messages. MakeCar puts a car on the track,
 * and Tick pairs a world frame with a direct OnUpdate call, which is what moves the follower.
 * Speed steps towards initialSpeed, distance grows from speed, and the car's position is read from
 * the path at that distance.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "game/framework/dispatcher.h"
#include "game/race/path_follower.h"
#include "scenes/content/track_shapes.h"
#include "tests/support/frame.h"

namespace {

struct FollowerTest : ::testing::Test {
  void SetUp() override {
    world.AddSystem(std::make_unique<engine::TweenSystem>());
    auto* track = world.CreateGameObject("Track")->AddComponent<engine::PathComponent>();
    track->path().SetAnchors(scenes::TestTrackPoints());
    path = track;
  }

  // A car placed at `start` along the track, created the way a scene creates it.
  PathFollower* MakeCar(float start = 0) {
    engine::GameObject* car = world.CreateGameObject("Car");
    // The position is set before activation because the follower takes its starting distance from
    // where the car stands: a car made at 100 reads about 100.
    car->transform().SetPosition(path->vertexPath().GetPointAtDistance(start));
    // Built inactive, as a scene author's object is, so the fields are set before Awake.
    car->SetActive(false);
    auto* follower = car->AddComponent<PathFollower>();
    follower->trackPath = path;
    car->SetActive(true);
    world.Frame(kFrame);
    return follower;
  }
  // Calls OnUpdate by hand because the world frame does not step the follower; if it did, the
  // one-tick speeds in the case table below would be two steps off.
  void Tick(PathFollower* f, int frames) {
    for (int i = 0; i < frames; ++i) {
      world.Frame(kFrame);
      f->OnUpdate();
    }
  }

  engine::World world;
  engine::PathComponent* path = nullptr;
};

TEST_F(FollowerTest, TheTestTrackIsAboutSixHundredUnits) {
  EXPECT_NEAR(path->vertexPath().length(), 600.0f, 15.0f);
}

// OnStart moves the set speed into initialSpeed and zeroes speed, so the car accelerates from
// rest. At 0.15 a frame, 60 takes 60 / 0.15 = 400 frames.
TEST_F(FollowerTest, AcceleratesToItsSetSpeedAndRunsLapAfterLap) {
  PathFollower* car = MakeCar();
  car->speed = 60;
  car->OnStart();
  EXPECT_EQ(car->initialSpeed, 60);
  EXPECT_EQ(car->speed, 0);
  Tick(car, 400);
  EXPECT_NEAR(car->speed, 60, car->addSpeed);
  const float length = path->vertexPath().length();
  // Thirty seconds at 60 units a second add about 1800 units to the roughly 200 covered while
  // accelerating, which clears three laps of 600.
  Tick(car, 60 * 30);
  EXPECT_GT(car->distanceTravelled, 3 * length) << "distance keeps growing past each lap";
  EXPECT_EQ(car->distanceTravelled, car->distanceTravelled_clone);
  const engine::Vector3 onPath = path->vertexPath().GetPointAtDistance(car->distanceTravelled);
  EXPECT_LT(glm::distance(car->transform().position(), onPath), 1e-3f);
}

TEST_F(FollowerTest, SpeedStepsTowardsTheTargetAndAlternatesWhenItOvershoots) {
  struct Case {
    float speed, target, expectedAfterOne, expectedAfterTwo;
  };
  const Case cases[] = {
      {5.0f, 5.0f, 5.0f, 5.0f},     // equal: unchanged
      {4.9f, 5.0f, 5.05f, 4.9f},    // a gap of 0.1 overshoots, then steps back
      {10.0f, 5.0f, 9.85f, 9.7f},   // above the target: down
  };
  for (const Case& c : cases) {
    PathFollower* car = MakeCar();
    // Written directly instead of through OnStart, which would zero the speed the case needs.
    car->initialSpeed = c.target;
    car->speed = c.speed;
    Tick(car, 1);
    EXPECT_NEAR(car->speed, c.expectedAfterOne, 1e-5f);
    Tick(car, 1);
    EXPECT_NEAR(car->speed, c.expectedAfterTwo, 1e-5f);
  }
}

TEST_F(FollowerTest, PausedCarsFreezeAndEndedCarsRunDownToZero) {
  PathFollower* car = MakeCar(10);
  car->initialSpeed = car->speed = 5;
  car->pause = true;
  const engine::Vector3 before = car->transform().position();
  const float distance = car->distanceTravelled_clone;
  Tick(car, 30);
  EXPECT_EQ(car->transform().position(), before);
  EXPECT_EQ(car->distanceTravelled_clone, distance);
  EXPECT_EQ(car->speed, 5);

  car->pause = false;
  // Smaller than the 0.15 step seen above, so subtracting a whole step would give -0.05 without a
  // floor at zero.
  car->speed = 0.1f;
  car->StopCar();
  Tick(car, 1);
  EXPECT_EQ(car->speed, 0) << "never below zero";
}

// With a target of 5, BackCollision takes 10 down to 7.5, which is 1.5 times the target, and 4 up
// to 6, which is 1.5 times the old speed.
TEST_F(FollowerTest, BumpsSlowTheRammerAndBoostTheCarHit) {
  PathFollower* car = MakeCar();
  car->initialSpeed = 5;
  car->speed = 10;
  car->BackCollision();
  EXPECT_FLOAT_EQ(car->speed, 7.5f);
  car->speed = 4;
  car->BackCollision();
  EXPECT_FLOAT_EQ(car->speed, 6);
  car->ForwardCollision();
  car->ForwardCollision();
  EXPECT_FLOAT_EQ(car->speed, 1.5f);
}

TEST_F(FollowerTest, ProgressStartsWithTheSliderMessageAndCountsLaps) {
  PathFollower* car = MakeCar();
  car->distanceTravelled_clone += 50;
  EXPECT_EQ(car->SliderValue(), 0);
  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::StartSlider);
  // Progress is measured from defaultDistanceTravelled in track lengths, so one full length past
  // it reads 1.
  car->distanceTravelled_clone = car->defaultDistanceTravelled + path->vertexPath().length();
  EXPECT_NEAR(car->SliderValue(), 1.0f, 1e-5f);
}

TEST_F(FollowerTest, ReverseRunningStartsAtTheLoopStart) {
  PathFollower* car = MakeCar();
  car->isReverse = true;
  // Equal speeds leave the speed unchanged, so the tick places the car without moving it along.
  car->speed = car->initialSpeed = 0;
  car->distanceTravelled_clone = 0;
  Tick(car, 1);
  EXPECT_LT(glm::distance(car->transform().position(), path->vertexPath().GetPointAtDistance(0)), 1e-3f);
}

TEST_F(FollowerTest, GameWinEndsEveryFollowerAndStopsAllTweens) {
  PathFollower* a = MakeCar(0);
  PathFollower* b = MakeCar(40);
  bool completed = false;
  engine::Tweens::LocalMoveY(&a->transform(), 3.0f, 1.0f).OnComplete([&] { completed = true; });
  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameWin);
  EXPECT_TRUE(a->isEnd);
  EXPECT_TRUE(b->isEnd);
  EXPECT_EQ(engine::Tweens::TotalPlaying(), 0);
  // Ninety frames are 1.5 seconds, longer than the one-second tween, so a tween that was still
  // alive would have completed by then.
  for (int i = 0; i < 90; ++i) world.Frame(kFrame);
  EXPECT_FALSE(completed);
}

TEST_F(FollowerTest, MovingThePathReseatsTheCar) {
  PathFollower* car = MakeCar(100);
  const float before = car->distanceTravelled_clone;
  EXPECT_NEAR(before, 100, 0.5f);
  car->transform().SetPosition(path->vertexPath().GetPointAtDistance(150));
  // No frame runs between this change and the check, so the follower must recompute its distance
  // from the car's position during the call itself.
  path->path().SetControlSpacing(0.4f);
  EXPECT_NEAR(car->distanceTravelled_clone, 150, 2.0f);
}

}  // namespace
