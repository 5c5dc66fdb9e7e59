/*
 * Checks how the player's SpeedController paces the AI cars and how a reverse race changes the
 * followers. The pace rule compares an AI car's distanceTravelled with the player's and sets the
 * AI car's initialSpeed, its target: slower when too far ahead, faster when too far behind,
 * unchanged in between. Tests set the distances by hand and call OnFixedUpdate or OnUpdate
 * directly, so a step happens exactly when they want it. AI cars are added before MakePlayer,
 * which lists them, switches them on and runs the first frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/platform/standard_systems.h"
#include "game/framework/dispatcher.h"
#include "game/race/path_follower.h"
#include "game/race/speed_controller.h"
#include "scenes/content/track_shapes.h"
#include "tests/support/frame.h"

namespace {

// The player's car and a few AI cars on the test oval, each a root with a follower and a
// body child that a reverse race turns round.
struct PaceTest : ::testing::Test {
  void SetUp() override {
    engine::InstallStandardSystems(world);
    auto* track = world.CreateGameObject("Track")->AddComponent<engine::PathComponent>();
    track->path().SetAnchors(scenes::TestTrackPoints());
    path = track;
  }

  engine::GameObject* MakeCarObject(const char* name, float start) {
    engine::GameObject* car = world.CreateGameObject(name);
    car->transform().SetPosition(path->vertexPath().GetPointAtDistance(start));
    engine::GameObject* body = world.CreateGameObject("Body", &car->transform());
    // The angles differ from zero on all three axes, so a turn that disturbs pitch or roll would
    // show as well as one with the wrong yaw.
    body->transform().SetLocalRotation(engine::Euler(10, 30, 5));
    // The car stays off while its components are added, so their fields are filled in before their
    // start hooks run.
    car->SetActive(false);
    auto* follower = car->AddComponent<PathFollower>();
    follower->trackPath = path;
    follower->Rot = &body->transform();
    return car;
  }
  // The car is left switched off and its follower unlisted; a later MakePlayer does both. A car
  // added after that call must be switched on and listed by the test.
  PathFollower* AddAiCar(float start) {
    engine::GameObject* car = MakeCarObject("AiCar", start);
    aiCars.push_back(car);
    return car->GetComponent<PathFollower>();
  }
  // The player's car is made last and every car is switched on together, so the AI cars
  // are registered before any start hook runs, as a scene does it.
  SpeedController* MakePlayer(float start, bool reverse = false) {
    engine::GameObject* car = MakeCarObject("Player", start);
    auto* pace = car->AddComponent<SpeedController>();
    pace->isReverse = reverse;
    for (engine::GameObject* ai : aiCars) pace->aiCarPathFollow.push_back(ai->GetComponent<PathFollower>());
    for (engine::GameObject* ai : aiCars) ai->SetActive(true);
    car->SetActive(true);
    // This frame runs the start hooks, after which the tests can use pace->self.
    world.Frame(kFrame);
    return pace;
  }

  engine::World world;
  engine::PathComponent* path = nullptr;
  std::vector<engine::GameObject*> aiCars;
};

// The band here is 1 unit either way, edges included: with the player at 100, an AI car at 101
// keeps its 20, while one at 101.01 drops to 18. The gap is a plain difference of distances and is
// not wrapped to the lap, so 650 still counts as ahead.
TEST_F(PaceTest, GivesCarsOutsideTheBandTheSlowerOrFasterTarget) {
  struct Case {
    float gap;       // AI car's distance minus the player's
    float expected;  // its target after one physics step
  };
  const Case cases[] = {
      {1.0f, 20.0f},    // exactly at the edge of the band: left alone
      {-1.0f, 20.0f},
      {0.0f, 20.0f},
      {1.01f, 18.0f},   // ahead: slowed
      {-1.01f, 22.0f},  // behind: sped up
      {650.0f, 18.0f},  // a lap ahead counts as far ahead
  };
  PathFollower* ai = AddAiCar(20);
  SpeedController* pace = MakePlayer(10);
  PathFollower* player = pace->self.get();
  ASSERT_NE(player, nullptr);
  player->distanceTravelled = 100;
  player->initialSpeed = 20;
  for (const Case& c : cases) {
    // The target is set back to 20 for each case; otherwise a case inside the band would show the
    // result of the one before it.
    ai->initialSpeed = 20;
    ai->distanceTravelled = player->distanceTravelled + c.gap;
    pace->OnFixedUpdate();
    EXPECT_FLOAT_EQ(ai->initialSpeed, c.expected) << "gap " << c.gap;
    EXPECT_EQ(player->initialSpeed, 20) << "the player's speeds are never touched";
  }
}

// With a band of 3, the gaps 2 and -2 leave the target at 20, and 4 lowers it to 18. It stays 18
// through 2, 0 and -2.9, since coming back inside changes nothing. Only -3.5 raises it to 22,
// which then holds through 0 and 2.9.
TEST_F(PaceTest, ACarInsideTheBandKeepsItsLastTargetUntilItLeavesOnTheOtherSide) {
  PathFollower* ai = AddAiCar(0);
  SpeedController* pace = MakePlayer(0);
  pace->reactionDistacne = 3;
  ai->initialSpeed = 20;
  const float gaps[] = {2, -2, 4, 2, 0, -2.9f, -3.5f, 0, 2.9f};
  const float targets[] = {20, 20, 18, 18, 18, 18, 22, 22, 22};
  for (size_t i = 0; i < std::size(gaps); ++i) {
    ai->distanceTravelled = pace->self->distanceTravelled + gaps[i];
    pace->OnFixedUpdate();
    EXPECT_FLOAT_EQ(ai->initialSpeed, targets[i]) << "step " << i << ", gap " << gaps[i];
  }
}

TEST_F(PaceTest, EachListedCarIsJudgedOnItsOwnAndMissingCarsAreSkipped) {
  PathFollower* ahead = AddAiCar(0);
  PathFollower* behind = AddAiCar(0);
  // Made without AddAiCar, so MakePlayer neither lists this car nor switches it on.
  engine::GameObject* goneObject = MakeCarObject("Gone", 0);
  SpeedController* pace = MakePlayer(0);
  // The missing car goes first in the list, so a loop that stopped at it, rather than skipping it,
  // would leave the two live cars unjudged.
  pace->aiCarPathFollow.insert(pace->aiCarPathFollow.begin(), goneObject->GetComponent<PathFollower>());
  engine::Destroy(goneObject);
  world.Frame(kFrame);
  ahead->distanceTravelled = 30;
  behind->distanceTravelled = -30;
  pace->OnFixedUpdate();
  EXPECT_FLOAT_EQ(ahead->initialSpeed, pace->slowerSpeed);
  EXPECT_FLOAT_EQ(behind->initialSpeed, pace->fasterSpeed);
}

TEST_F(PaceTest, WithNoAiCarsOrNoPlayerFollowerTheRuleDoesNothing) {
  SpeedController* pace = MakePlayer(0);
  pace->OnFixedUpdate();
  EXPECT_EQ(pace->self->initialSpeed, 0);

  // Second half: a listed car 50 units ahead would be slowed, but without the player's follower
  // there is no distance to compare it with, so it keeps 20.
  PathFollower* ai = AddAiCar(0);
  ai->gameObject()->SetActive(true);
  pace->aiCarPathFollow.push_back(ai);
  pace->self.reset();
  ai->initialSpeed = 20;
  ai->distanceTravelled = 50;
  pace->OnFixedUpdate();
  EXPECT_EQ(ai->initialSpeed, 20);
}

// The cars stand 30 units apart on the path, far outside the band, yet both distanceTravelled
// values are still zero, so the gap is zero too.
TEST_F(PaceTest, BeforeTheCarsMoveEveryDistanceIsZeroAndNothingChanges) {
  PathFollower* ai = AddAiCar(40);
  SpeedController* pace = MakePlayer(10);
  ai->initialSpeed = 20;
  pace->OnFixedUpdate();
  EXPECT_EQ(ai->initialSpeed, 20) << "start offsets count only once the followers have run";
}

float DistanceToPathPoint(const engine::Transform& car, const engine::VertexPath& path, float distance) {
  return glm::distance(car.position(), path.GetPointAtDistance(distance));
}

TEST_F(PaceTest, AReverseRaceTurnsEveryCarRoundOnceAndLeavesItWhereItStood) {
  AddAiCar(40);
  AddAiCar(80);
  SpeedController* pace = MakePlayer(10, true);
  // The yaw goes from 30 to 210, half a turn, while pitch and roll stay as they were.
  const engine::Quaternion turned = engine::Euler(10, 210, 5);
  std::vector<PathFollower*> cars;
  for (engine::GameObject* ai : aiCars) cars.push_back(ai->GetComponent<PathFollower>());
  cars.push_back(pace->self.get());
  // Same order as the cars list: the two AI cars, then the player.
  const float starts[] = {40, 80, 10};
  const engine::VertexPath& vertices = path->vertexPath();
  // Several frames show that the turn happens once; a second half turn would bring the yaw back to
  // 30.
  for (int frame = 0; frame < 3; ++frame) {
    world.Frame(kFrame);
    for (size_t i = 0; i < cars.size(); ++i) {
      PathFollower* car = cars[i];
      // At zero speed the update places the car without moving it on, so any shift from its start
      // would come from the reversal itself.
      car->speed = 0;
      car->OnUpdate();
      EXPECT_TRUE(car->isReverse);
      EXPECT_LT(engine::Angle(car->Rot->localRotation(), turned), 0.05f) << "car " << i;
      EXPECT_LT(DistanceToPathPoint(car->transform(), vertices, starts[i]), 0.05f) << "car " << i;
    }
  }
}

TEST_F(PaceTest, AReverseCarRunsBackwardsAndItsProgressStillCountsUpOneLapAtATime) {
  SpeedController* pace = MakePlayer(50, true);
  PathFollower* player = pace->self.get();
  // The finish line sends this at the player's first pass; there is no line on this track, so the
  // test sends it.
  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::StartSlider);
  const engine::VertexPath& vertices = path->vertexPath();
  const float length = vertices.length();
  player->speed = length / 2;  // half a lap a second at 60 frames a second
  // The target equals the speed, so the car has no other speed to change towards and the distances
  // below can be worked out exactly.
  player->initialSpeed = player->speed;
  // Thirty frames are half a second, and half a lap a second makes a quarter lap. Progress
  // therefore reads 0.25 while the car stands a quarter lap before its start at 50.
  for (int frame = 0; frame < 30; ++frame) {
    world.Frame(kFrame);
    player->OnUpdate();
  }
  EXPECT_NEAR(player->SliderValue(), 0.25f, 1e-3f);
  EXPECT_LT(DistanceToPathPoint(player->transform(), vertices, 50 - length / 4), 0.1f) << "backwards along the path";
  // Ninety more frames make two seconds in all, one whole lap. Progress reads 1 there and does not
  // fall back to 0.
  for (int frame = 0; frame < 90; ++frame) {
    world.Frame(kFrame);
    player->OnUpdate();
  }
  EXPECT_NEAR(player->SliderValue(), 1.0f, 1e-3f);
  EXPECT_LT(DistanceToPathPoint(player->transform(), vertices, 50), 0.1f) << "a whole lap brings it back";
}

TEST_F(PaceTest, AForwardRaceLeavesDistancesAndBodiesAlone) {
  PathFollower* ai = AddAiCar(40);
  MakePlayer(10);
  EXPECT_FALSE(ai->isReverse);
  // The follower was never given the number 40, only a car standing at that point, so it works the
  // distance out from the position; hence the tolerance.
  EXPECT_NEAR(ai->distanceTravelled_clone, 40, 0.5f);
  EXPECT_EQ(ai->defaultDistanceTravelled, ai->distanceTravelled_clone);
  EXPECT_LT(engine::Angle(ai->Rot->localRotation(), engine::Euler(10, 30, 5)), 0.05f);
}

}  // namespace
