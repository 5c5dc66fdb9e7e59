/*
 * Drives AI cars along a test track and checks how a driver picks, holds and leaves its state: 0
 * steps left, 1 steps right, 2 goes straight. The fixture builds the world, the road and the cars,
 * and StartRace sends GameStart. Since the start draws a state at random, the tests then overwrite
 * the state, stateList and timers before running frames. They read back the carrier's offset
 * across the road, the follower's distance and the states still open to a draw. Times are frame
 * counts at 60 a second, placed just before and just after a change is due.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/timers/cinematic.h"
#include "scenes/content/track_shapes.h"
#include "tests/support/frame.h"

namespace {

constexpr float kRoadHalfWidth = 5.0f;

// Stands in for the rivals show: counts the hand-overs at the race start.
class CountingShow final : public engine::Behaviour<CountingShow, AicarShowBase> {
 public:
  void CarStartMove() override { ++calls; }
  int calls = 0;
};

// Handles into one car built by MakeCar. The follower moves the root along the track and the
// driver moves the carrier sideways, so lateral() does not depend on the distance covered.
struct RigCar {
  engine::GameObject* root = nullptr;
  AICar* driver = nullptr;
  PathFollower* follower = nullptr;
  CarCollision* collision = nullptr;
  CountingShow* show = nullptr;
  engine::Transform* carrier = nullptr;
  engine::GameObject* body = nullptr;
  float lateral() const { return carrier->localPosition().x; }
};

engine::BoxCollider* AddBox(engine::GameObject* object, engine::Vector3 center, engine::Vector3 size, bool trigger) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->center = center;
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

// The test oval, with road (10 units wide) under its first straight, which runs along +z
// at x = 38 from z = -90; cars are placed on it by their distance along the track.
struct AiCarTest : ::testing::Test {
  void SetUp() override {
    engine::Random::InitState(11);
    // Layer names are held outside the world, so they must be set before objects and masks look
    // them up, and TearDown has to reset them.
    engine::Layers::SetName(8, "Ground");
    engine::Layers::SetName(9, "Wall");
    engine::Layers::SetName(10, "Collision");
    engine::Layers::SetName(11, "DestinationCheck");
    engine::InstallStandardSystems(world);
    world.CreateGameObject("Cinematic")->AddComponent<Cinematic>();
    auto* track = world.CreateGameObject("Track")->AddComponent<engine::PathComponent>();
    track->path().SetAnchors(scenes::TestTrackPoints());
    path = track;
    engine::GameObject* road = world.CreateGameObject("Road");
    road->SetLayer(engine::Layers::NameToLayer("Ground"));
    AddBox(road, {38, -0.5f, 0}, {2 * kRoadHalfWidth, 1, 180}, false);
  }
  void TearDown() override {
    engine::Layers::ResetNames();
  }

  engine::GameObject* Child(engine::GameObject* parent, const char* name, engine::Vector3 local, const char* layer = nullptr) {
    engine::GameObject* child = world.CreateGameObject(name, &parent->transform());
    child->transform().SetLocalPosition(local);
    if (layer) child->SetLayer(engine::Layers::NameToLayer(layer));
    return child;
  }

  // An AI car laid out as every race car is: root with follower, driver and show; the
  // lateral carrier; the body under its holder; the "Collision" object with its side and
  // rear boxes, whose "Left" and "Right" are the ground probes; car probes at the sides.
  RigCar MakeCar(float distance, float lateral, float speed = 0) {
    RigCar car;
    car.root = world.CreateGameObject("AiCar");
    // This layer is in neither of the driver's masks, which keeps the root's trigger box out of
    // its probes.
    car.root->SetLayer(engine::Layers::NameToLayer("DestinationCheck"));
    car.root->transform().SetPosition(path->vertexPath().GetPointAtDistance(distance));
    car.root->transform().SetRotation(path->vertexPath().GetRotationAtDistance(distance));
    // The root stays inactive until every part is added and every reference is wired, so that no
    // component goes live half set up. New parts belong before the SetActive(true) at the end.
    car.root->SetActive(false);
    AddBox(car.root, {0, 0.5f, 0}, {1, 1, 1}, true);
    engine::GameObject* carrier = Child(car.root, "CarHorizontal", {lateral, 0, 0});
    car.carrier = &carrier->transform();
    car.body = Child(Child(carrier, "Model", {}), "Body", {}, "Collision");
    AddBox(car.body, {0, 0.5f, 0}, {1.2f, 1, 2.5f}, false);
    engine::GameObject* collisionObject = Child(carrier, "Collision", {});
    car.collision = collisionObject->AddComponent<CarCollision>();
    car.collision->isAiCar = true;
    engine::GameObject* left = Child(collisionObject, "Left", {-0.65f, 0.4f, 0}, "Collision");
    engine::GameObject* right = Child(collisionObject, "Right", {0.65f, 0.4f, 0}, "Collision");
    engine::GameObject* back = Child(collisionObject, "Back", {0, 0.4f, -1.3f}, "Collision");
    // The side boxes span 0.6 to 0.7 from the centre, starting where the 1.2 wide body ends, and
    // the car probes at 0.75 sit just outside them. The rear box likewise starts at z = -1.25, the
    // tail of the 2.5 long body.
    AddBox(left, {}, {0.1f, 0.8f, 2}, true);
    AddBox(right, {}, {0.1f, 0.8f, 2}, true);
    AddBox(back, {}, {1, 0.8f, 0.1f}, true);

    car.follower = car.root->AddComponent<PathFollower>();
    car.follower->trackPath = path;
    car.follower->speed = speed;
    car.show = car.root->AddComponent<CountingShow>();
    car.driver = car.root->AddComponent<AICar>();
    car.driver->carHorizontal = car.carrier;
    car.driver->groundCheck_left = &left->transform();
    car.driver->groundCheck_right = &right->transform();
    car.driver->carCheck_left = &Child(carrier, "CarCheckLeft", {-0.75f, 0.5f, 0})->transform();
    car.driver->carCheck_right = &Child(carrier, "CarCheckRight", {0.75f, 0.5f, 0})->transform();
    car.driver->groundLayer = engine::LayerMask::GetMask({"Ground"});
    car.driver->carLayer = engine::LayerMask::GetMask({"Collision", "Wall"});
    car.driver->model = car.body;
    car.driver->carCollision = car.collision;
    car.driver->aiCarShow = car.show;
    car.root->SetActive(true);
    return car;
  }
  // A wall box beside a car, at `offset` across the road from the car's carrier.
  void AddWall(const RigCar& car, float offset) {
    // The offset is added along world x, which is across the road only where the track runs along
    // +z. A wall 0.5 wide at offset 2 has its near face 1.75 from the carrier.
    engine::GameObject* wall = world.CreateGameObject("Wall");
    wall->SetLayer(engine::Layers::NameToLayer("Wall"));
    wall->transform().SetPosition(car.carrier->position() + engine::Vector3(offset, 0, 0));
    AddBox(wall, {0, 1, 0}, {0.5f, 2, 3}, false);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // A frame runs before GameStart is sent, so the cars have been through one world update when it
  // arrives. Tests that need a certain state must set it after this call.
  void StartRace() {
    world.Frame(kFrame);
    Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameStart);
  }

  engine::World world;
  engine::PathComponent* path = nullptr;
};

// stateList holds the states that can be drawn; one the car has just left is missing from it for 5
// seconds.
bool Excludes(const AICar& driver, int state) {
  return std::find(driver.stateList.begin(), driver.stateList.end(), state) == driver.stateList.end();
}

// A speed of 12 must not move the car in the 30 frames before the start. GameStart keeps that 12
// as initialSpeed and drops speed to 0, so the car sets off from rest.
TEST_F(AiCarTest, TheRaceStartHandsOverFromTheShowAndStartsTheFollower) {
  RigCar car = MakeCar(60, 0, 12);
  const engine::Vector3 placed = car.root->transform().position();
  Frames(30);
  EXPECT_EQ(car.root->transform().position(), placed) << "waits where the scene put it";
  EXPECT_FALSE(car.driver->isGameStart);

  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameStart);
  EXPECT_TRUE(car.driver->isGameStart);
  EXPECT_EQ(car.show->calls, 1);
  EXPECT_EQ(car.driver->pathFollower.get(), car.follower);
  EXPECT_EQ(car.driver->timer, car.driver->stateHoldTimer);
  EXPECT_EQ(car.driver->stateList, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(car.collision->state, car.driver->state);
  EXPECT_EQ(car.follower->initialSpeed, 12);
  EXPECT_EQ(car.follower->speed, 0);
  Frames(60);
  EXPECT_GT(car.follower->distanceTravelled, 0) << "the driver ticks its follower";
  EXPECT_GT(glm::distance(car.root->transform().position(), placed), 1.0f);
}

// Calls the handler directly to restart one car 60 times. The seed is fixed in SetUp, so the draws
// repeat from run to run, and each one must also reach the collision part's own state field.
TEST_F(AiCarTest, TheFirstStateIsDrawnFromAllThree) {
  RigCar car = MakeCar(60, 0);
  world.Frame(kFrame);
  std::set<int> seen;
  Korvane::Message start(static_cast<int32_t>(Korvane::MessageType::GameStart));
  for (int draw = 0; draw < 60; ++draw) {
    car.driver->GameStart(start);
    seen.insert(car.driver->state);
    EXPECT_EQ(car.collision->state, car.driver->state);
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// All cases share one world and one decisive frame. A car blocked on the side it heads for
// switches state without stepping if all three states are open; with one out it stays as it is. An
// obstacle on the other side does not matter.
TEST_F(AiCarTest, ProbesDecideWhetherACarStepsOrSwitchesLanes) {
  enum Obstacle { kNone, kWallLeft, kWallRight, kCarLeft, kCarRight, kOwnBodyOverProbes };
  struct Case {
    const char* name;
    int state;
    float lateral;
    Obstacle obstacle;
    bool oneStateExcluded;  // the state after the current one in left, right, straight is out
    bool canMove;
    bool invincible;
    float expectedStep;
    bool expectedSwitch;
  };
  const Case cases[] = {
      {"left, clear", 0, 0, kNone, false, true, false, -0.1f, false},
      {"right, clear", 1, 0, kNone, false, true, false, 0.1f, false},
      {"straight", 2, 0, kNone, false, true, false, 0, false},
      {"left, no road on the left", 0, -4.5f, kNone, false, true, false, 0, true},
      {"right, no road on the left only", 1, -4.5f, kNone, false, true, false, 0.1f, false},
      {"right, no road on the right", 1, 4.5f, kNone, false, true, false, 0, true},
      {"left, no road on the left, a state out", 0, -4.5f, kNone, true, true, false, 0, false},
      {"left, a car beside on the left", 0, 0, kCarLeft, false, true, false, 0, true},
      {"right, a car beside on the left", 1, 0, kCarLeft, false, true, false, 0.1f, false},
      {"right, a car beside on the right", 1, 0, kCarRight, false, true, false, 0, true},
      {"left, a wall on the left", 0, 2, kWallLeft, false, true, false, 0, true},
      {"right, a wall on the right", 1, 2, kWallRight, false, true, false, 0, true},
      {"right, a wall on the right, a state out", 1, 2, kWallRight, true, true, false, 0, false},
      {"left, only its own body over the probes", 0, 0, kOwnBodyOverProbes, false, true, false, -0.1f, false},
      {"left, clear, being shoved", 0, 0, kNone, false, false, false, 0, false},
      {"left, no road on the left, invincible", 0, -4.5f, kNone, false, true, true, 0, false},
  };
  std::vector<RigCar> cars;
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The cars stand at distances 20 to 20 + 9 * 15 = 155, all on the 180 long road. A spacing of
    // 9 keeps the 3 long walls and 2.5 long bodies of one case away from the next.
    RigCar car = MakeCar(20 + 9.0f * i, c.lateral);
    if (c.obstacle == kWallLeft) AddWall(car, -2.0f);
    if (c.obstacle == kWallRight) AddWall(car, 2.0f);
    if (c.obstacle == kCarLeft || c.obstacle == kCarRight) {
      RigCar neighbour = MakeCar(20 + 9.0f * i, c.lateral + (c.obstacle == kCarLeft ? -2.2f : 2.2f));
      neighbour.driver->SetEnabled(false);  // stands still beside it
    }
    // At 3 wide the body reaches 1.5 to either side and covers the car probes at 0.75, yet the car
    // is still expected to step.
    if (c.obstacle == kOwnBodyOverProbes) car.body->GetComponent<engine::BoxCollider>()->size.x = 3;
    cars.push_back(car);
  }
  StartRace();
  for (size_t i = 0; i < cars.size(); ++i) {
    AICar& driver = *cars[i].driver;
    driver.state = cases[i].state;
    driver.stateList = {0, 1, 2};
    // The list is in order, so index and state are the same number: state 0 takes out 1, and state
    // 1 takes out 2. The car's current state stays in.
    if (cases[i].oneStateExcluded) driver.stateList.erase(driver.stateList.begin() + (cases[i].state + 1) % 3);
    driver.isMove = cases[i].canMove;
    driver.isInvincibilityState = cases[i].invincible;
  }
  world.Frame(kFrame);
  for (size_t i = 0; i < cars.size(); ++i) {
    const Case& c = cases[i];
    const RigCar& car = cars[i];
    EXPECT_NEAR(car.lateral() - c.lateral, c.expectedStep, 1e-4f) << c.name;
    EXPECT_EQ(car.driver->state != c.state, c.expectedSwitch) << c.name;
    if (c.expectedSwitch) {
      EXPECT_TRUE(Excludes(*car.driver, c.state)) << c.name << ": the state left is kept out";
      EXPECT_FALSE(car.driver->startTimer) << c.name;
      EXPECT_EQ(car.driver->timer, car.driver->stateHoldTimer) << c.name;
      EXPECT_EQ(car.collision->state, car.driver->state) << c.name;
    } else if (!c.invincible && c.expectedStep != 0) {
      EXPECT_TRUE(car.driver->startTimer) << c.name;
    }
  }
  // Indexes 14 and 15 are the last two rows of the table. A row inserted above them would move
  // these two checks onto other cars.
  EXPECT_TRUE(cars[14].driver->startTimer) << "a shoved car keeps counting its hold time";
  EXPECT_FALSE(cars[15].driver->arriveLeft) << "an invincible car does not probe";
}

// The left probe is off the road and the list is full, so the first frame forces the switch and
// starts the 5 seconds. The checks fall at 291 / 60 = 4.85 and 303 / 60 = 5.05 seconds after it.
TEST_F(AiCarTest, AStateLeftAtTheRoadEdgeStaysOutForTheHoldTime) {
  RigCar car = MakeCar(60, -4.5f);
  StartRace();
  car.driver->state = 0;
  car.driver->stateList = {0, 1, 2};
  world.Frame(kFrame);
  ASSERT_NE(car.driver->state, 0);
  Frames(291);  // 4.85 seconds after the switch
  EXPECT_TRUE(Excludes(*car.driver, 0));
  Frames(12);
  EXPECT_FALSE(Excludes(*car.driver, 0)) << "left is back after 5 seconds";
}

// With state 1 out the car cannot switch at the edge and stands until its 2 second timer ends:
// unchanged at 1.9 seconds, switched by 2.1. Leaving 0 takes it out of {0, 2}, so 2 is the certain
// draw, and going straight leaves the offset alone.
TEST_F(AiCarTest, ABlockedCarWithAStateOutWaitsForItsHoldTimeToRunOut) {
  RigCar car = MakeCar(60, -4.5f);
  StartRace();
  car.driver->state = 0;
  car.driver->stateList = {0, 2};
  car.driver->startTimer = true;
  car.driver->timer = 2;
  Frames(114);  // 1.9 seconds
  EXPECT_EQ(car.driver->state, 0);
  EXPECT_FLOAT_EQ(car.lateral(), -4.5f);
  Frames(12);
  EXPECT_EQ(car.driver->state, 2) << "the only state left to draw";
  EXPECT_FLOAT_EQ(car.lateral(), -4.5f);
}

// The other way out of the wait: once state 2 returns to the list, the blocked car switches
// without sitting out a hold time. The checks fall at 294 / 60 = 4.9 and 302 / 60 = 5.03 seconds.
TEST_F(AiCarTest, ABlockedCarWithAStateOutSwitchesAsSoonAsThatStateIsBack) {
  RigCar car = MakeCar(60, -4.5f);
  StartRace();
  car.driver->state = 2;
  car.driver->stateList = {0, 1, 2};
  car.driver->RandomState();  // straight is out for 5 seconds
  car.driver->state = 0;      // and the car heads for the edge it is at
  car.driver->startTimer = false;
  Frames(294);
  EXPECT_EQ(car.driver->state, 0);
  EXPECT_FLOAT_EQ(car.lateral(), -4.5f);
  Frames(8);
  EXPECT_NE(car.driver->state, 0);
  EXPECT_TRUE(Excludes(*car.driver, 0));
}

TEST_F(AiCarTest, ACarHoldsAClearLaneForTheHoldTimeThenSwitches) {
  RigCar car = MakeCar(60, -3);
  StartRace();
  car.driver->state = 1;
  car.driver->stateHoldTimer = 1;
  car.driver->timer = 1;
  Frames(55);
  EXPECT_EQ(car.driver->state, 1);
  EXPECT_NEAR(car.lateral(), -3 + 55 * 0.1f, 1e-3f) << "a fixed step every frame";
  Frames(10);
  EXPECT_NE(car.driver->state, 1);
  EXPECT_TRUE(Excludes(*car.driver, 1));
}

// The handlers are called driver by driver so that one car can win and another lose in the same
// world. The third car shows that a follower does not advance without its driver.
TEST_F(AiCarTest, TheRaceEndFreezesTheCarsAndSwitchesTheirContactBoxes) {
  RigCar won = MakeCar(30, 0, 10);
  RigCar lost = MakeCar(90, 0, 10);
  RigCar idle = MakeCar(150, 0, 10);
  idle.driver->SetEnabled(false);
  StartRace();
  Frames(60);
  EXPECT_EQ(idle.follower->distanceTravelled, 0) << "a disabled driver does nothing each frame";

  std::vector<engine::BoxCollider*> boxes;
  lost.collision->gameObject()->GetComponentsInChildren(boxes, true);
  ASSERT_EQ(boxes.size(), 3u);
  // Switched off first, so that finding them on later proves GameLose enables them. The winner's
  // boxes are left on for the opposite check.
  for (engine::BoxCollider* box : boxes) box->SetEnabled(false);
  Korvane::Message win(static_cast<int32_t>(Korvane::MessageType::GameWin));
  Korvane::Message lose(static_cast<int32_t>(Korvane::MessageType::GameLose));
  won.driver->GameWin(win);
  lost.driver->GameLose(lose);
  const engine::Vector3 wonAt = won.root->transform().position(), lostAt = lost.root->transform().position();
  const float wonLateral = won.lateral(), lostLateral = lost.lateral();
  Frames(60);
  EXPECT_EQ(won.root->transform().position(), wonAt);
  EXPECT_EQ(lost.root->transform().position(), lostAt);
  EXPECT_EQ(won.lateral(), wonLateral);
  EXPECT_EQ(lost.lateral(), lostLateral);
  boxes.clear();
  won.collision->gameObject()->GetComponentsInChildren(boxes, true);
  for (engine::BoxCollider* box : boxes) EXPECT_FALSE(box->enabled()) << "after a win";
  boxes.clear();
  lost.collision->gameObject()->GetComponentsInChildren(boxes, true);
  for (engine::BoxCollider* box : boxes) EXPECT_TRUE(box->enabled()) << "after a loss";
  EXPECT_TRUE(won.root->GetComponent<engine::BoxCollider>()->enabled()) << "the root's finish box is not the driver's";
}

// One message has to reach both drivers. The distances are read before another frame runs, so any
// coasting afterwards would show.
TEST_F(AiCarTest, AGameWinOnTheBusStopsEveryCarWhereItIs) {
  RigCar a = MakeCar(30, 0, 10);
  RigCar b = MakeCar(90, 0, 10);
  StartRace();
  Frames(30);
  Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameWin);
  const float aAt = a.follower->distanceTravelled, bAt = b.follower->distanceTravelled;
  Frames(30);
  EXPECT_FALSE(a.driver->isGameStart);
  EXPECT_EQ(a.follower->distanceTravelled, aAt) << "halts at once, no run-down";
  EXPECT_EQ(b.follower->distanceTravelled, bAt);
}

// RandomState leaves a state due back in 5 seconds, and the car is destroyed before that. 400
// frames, about 6.7 seconds, run past the due time, so a return still pending would fire here. The
// last GameStart has no check after it; the test only has to get through it without the destroyed
// car.
TEST_F(AiCarTest, ADestroyedDriverLeavesTheBusAndItsPendingStateReturnIsDropped) {
  RigCar car = MakeCar(60, 0);
  StartRace();
  Korvane::Dispatcher& bus = Korvane::Dispatcher::Instance();
  const size_t listeners = bus.TotalListenerCount();
  car.driver->RandomState();
  engine::Destroy(car.root);
  Frames(400);
  EXPECT_EQ(bus.TotalListenerCount(), listeners - 5) << "driver and follower both unsubscribe";
  bus.SendMessage(Korvane::MessageType::GameStart);
}

}  // namespace
