/*
 * Runs the player's car in a world with the standard systems and feeds it touches, bus messages
 * and direct calls. MakeCar builds the node tree and wires PlayerController to its PathFollower,
 * StartRace sends GameStart, and Drag supplies a finger's motion. In a race frame the controller
 * first turns that motion into a sideways target, checked against walls, then lets the follower
 * advance the car, then compares its speed with the target speed. Tests read the result from the
 * carrier's local x, the heading, the follower's distance and the animation clips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/platform/standard_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/framework/dispatcher.h"
#include "game/race/player_controller.h"
#include "game/race/speed_controller.h"
#include "scenes/content/car_clips.h"
#include "scenes/content/track_shapes.h"
#include "tests/game/framework/bus_subscriptions.h"
#include "tests/game/race/race_stand_ins.h"
#include "tests/support/frame.h"

namespace {

using Korvane::Dispatcher;
using Korvane::MessageType;
using Korvane::PlayerController;

constexpr int kWallLayer = 9;
constexpr int kGroundLayer = 10;
// Where a test finger first lands. Drags are offsets from this point, and a touch move takes an
// absolute screen position, so tests add the two.
constexpr glm::vec2 kFingerStart{300.0f, 300.0f};

// The player's car as a race scene lays it out, on the test track, with the garage's choice
// of body made beforehand.
struct PlayerCarTest : ::testing::Test {
  void SetUp() override {
    // Layer names are shared beyond this world, so they are reset before and after each test to
    // keep one test's names out of the next.
    engine::Layers::ResetNames();
    engine::Layers::SetName(kWallLayer, "Wall");
    engine::Layers::SetName(kGroundLayer, "Ground");
    engine::InstallStandardSystems(world);
    // Road under the whole test track: a car with no road below it falls off.
    engine::GameObject* road = world.CreateGameObject("Road");
    road->SetLayer(kGroundLayer);
    auto* surface = road->AddComponent<engine::BoxCollider>();
    // Half a unit down with a height of 1 puts the road's top face at y 0.
    surface->center = {0, -0.5f, 0};
    surface->size = {400, 1, 400};
    input().SetScreenSize(1080, 1920);
    auto* track = world.CreateGameObject("Track")->AddComponent<engine::PathComponent>();
    track->path().SetAnchors(scenes::TestTrackPoints());
    path = track;
    MakeCarTemplate();
  }
  void TearDown() override {
    engine::Layers::ResetNames();
  }

  static engine::Input& input() { return engine::CurrentInput(); }

  // The template body is inactive and holds a CarCollision in a child, so tests can tell the
  // copied component from the original one. It must exist before MakeCar, because the copy is made
  // while the car is being created.
  void MakeCarTemplate() {
    engine::GameObject* body = world.CreateGameObject("CarTemplate");
    body->SetActive(false);
    engine::GameObject* collision = world.CreateGameObject("Collision", &body->transform());
    templateCollision = collision->AddComponent<CarCollision>();
    account = world.CreateGameObject("Account")->AddComponent<race_stand_ins::Account>();
    account->car = body;
  }

  // onTrack: the follower places the car on the track; otherwise the car stands at the
  // origin facing +z, which keeps wall positions plain.
  PlayerController* MakeCar(bool onTrack = true) {
    engine::GameObject* root = world.CreateGameObject("Player");
    root->SetTag("Player");
    // Stays inactive until the references below are assigned, so the components do not wake with
    // empty fields.
    root->SetActive(false);
    engine::GameObject* carrier = world.CreateGameObject("Horizontal", &root->transform());
    // Created before CheckMiddle so that it is the carrier's first child; a steering test fetches
    // it with GetChild(0).
    engine::GameObject* rotation = world.CreateGameObject("Rotation", &carrier->transform());
    engine::GameObject* mount = world.CreateGameObject("CarPoint", &rotation->transform());
    engine::GameObject* middle = world.CreateGameObject("CheckMiddle", &carrier->transform());
    engine::GameObject* check = world.CreateGameObject("Check", &root->transform());
    engine::GameObject* left = world.CreateGameObject("CheckLeft", &check->transform());
    engine::GameObject* right = world.CreateGameObject("CheckRight", &check->transform());
    left->transform().SetLocalPosition({-1, 0, 0});
    right->transform().SetLocalPosition({1, 0, 0});

    follower = root->AddComponent<PathFollower>();
    if (onTrack) follower->trackPath = path;
    // This becomes the follower's target speed when the race starts; the speed itself then drops
    // to 0 and climbs back.
    follower->speed = 10;
    pace = root->AddComponent<SpeedController>();
    car = root->AddComponent<PlayerController>();
    car->pathFollower = follower;
    car->horizontalAni = &carrier->transform();
    car->playerCheck = &check->transform();
    car->playerCheckMiddle = &middle->transform();
    car->playerCheckLeft = &left->transform();
    car->playerCheckRight = &right->transform();
    car->carAni = scenes::AddCarAnimations(mount);
    root->SetActive(true);
    world.Frame(kFrame);
    return car;
  }
  // The extra frame means a started car has already taken one speed step, so its speed is 0.15 and
  // not 0 when this returns.
  void StartRace() {
    Dispatcher::Instance().SendMessage(MessageType::GameStart);
    world.Frame(kFrame);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // A finger that goes down (anchoring the drag), then moves by `drag` in the next frame.
  void Drag(glm::vec2 drag) {
    // The finger stays down when Drag returns. A test that needs a fresh touch afterwards has to
    // push the touch up itself.
    input().PushTouchDown(0, kFingerStart);
    world.Frame(kFrame);
    input().PushTouchMove(0, kFingerStart + drag);
    world.Frame(kFrame);
  }
  float CarrierX() const { return car->horizontalAni->localPosition().x; }
  int Heading() const { return car->carCollision->state; }
  engine::GameObject* MakeWall(const engine::Vector3& at, int layer = kWallLayer) {
    engine::GameObject* wall = world.CreateGameObject("Wall");
    wall->SetLayer(layer);
    wall->transform().SetPosition(at);
    // One unit thick across x, so the face towards the car is half a unit nearer than the position
    // passed in, and two units long in z.
    wall->AddComponent<engine::BoxCollider>()->size = {1, 4, 2};
    return wall;
  }

  // The pointers below refer to objects inside this world and own nothing; they are valid while
  // those objects have not been destroyed.
  engine::World world;
  engine::PathComponent* path = nullptr;
  CarCollision* templateCollision = nullptr;
  race_stand_ins::Account* account = nullptr;  // holds the garage's choice
  PathFollower* follower = nullptr;
  SpeedController* pace = nullptr;
  PlayerController* car = nullptr;
};

// The body must be a copy, and carCollision must come from that copy. Pointing at the template
// would let a race change the garage's own car.
TEST_F(PlayerCarTest, CreationMountsACopyOfTheChosenBodyAndAsksForSixtyFrames) {
  MakeCar();
  engine::Transform* body = car->arms.get();
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->parent(), car->horizontalAni->Find("Rotation/CarPoint"));
  EXPECT_EQ(body->localPosition(), engine::Vector3(0.0f));
  EXPECT_NE(body->gameObject(), account->car.get());
  ASSERT_NE(car->carCollision.get(), nullptr);
  EXPECT_NE(car->carCollision.get(), templateCollision);
  EXPECT_EQ(car->carCollision->gameObject()->transform().parent(), body);
  EXPECT_EQ(engine::Time::targetFrameRate(), 60);
  EXPECT_FALSE(body->gameObject()->activeSelf()) << "the body stays as the template left it until the race";
  StartRace();
  EXPECT_TRUE(body->gameObject()->activeSelf());
}

TEST_F(PlayerCarTest, NoChosenCarLeavesTheCarWithoutABody) {
  // Cleared before MakeCar, since the body is chosen at creation. Heading() is not used in this
  // test because it reads carCollision, which comes with the body.
  account->car.reset();
  MakeCar();
  EXPECT_FALSE(car->arms);
  StartRace();
  Drag({27, 0});
  EXPECT_NEAR(CarrierX(), 0.8f, 1e-4f) << "steering still works without a body";
}

TEST_F(PlayerCarTest, GameStartStartsTheFollowerFromStandstill) {
  MakeCar();
  Drag({100, 0});
  EXPECT_EQ(CarrierX(), 0.0f) << "no steering before the race";
  EXPECT_EQ(follower->distanceTravelled, 0.0f) << "no track following before the race";

  // Lifts the finger left down by the drag, so the race starts without a touch.
  input().PushTouchUp(0, kFingerStart);
  StartRace();
  EXPECT_TRUE(car->is_GameStart);
  EXPECT_TRUE(car->isCouldMove);
  EXPECT_EQ(follower->initialSpeed, 10.0f);
  EXPECT_NEAR(follower->speed, 0.15f, 1e-5f) << "set to 0 on start, then one step in the same frame";
  Frames(10);
  EXPECT_GT(follower->distanceTravelled, 0.0f);
}

// The divisor is a quarter of the screen width in whole pixels, at least 1: 1080 gives 270, 720
// gives 180, and 3 gives 0, raised to 1. The target is drag / divisor * 16, and the carrier covers
// half of it in the frame: 27 / 270 * 16 = 1.6, so 0.8.
TEST_F(PlayerCarTest, SteeringFollowsTheFingerAcrossTheScreen) {
  struct Case {
    const char* name;
    int screenWidth;
    glm::vec2 drag;
    int headingBefore;  // the heading the car had before the move frame
    float divisor;
    float carrierX;
    int heading;
  };
  const Case cases[] = {
      {"right on a 1080 screen", 1080, {27, 0}, kHeadingStraight, 270, 0.8f, kHeadingRight},
      {"left on a 1080 screen", 1080, {-27, 0}, kHeadingStraight, 270, -0.8f, kHeadingLeft},
      {"vertical only", 1080, {0, 40}, kHeadingLeft, 270, 0.0f, kHeadingLeft},
      {"no move", 1080, {0, 0}, kHeadingLeft, 270, 0.0f, kHeadingStraight},
      {"720 screen", 720, {18, 0}, kHeadingStraight, 180, 0.8f, kHeadingRight},
      {"3 pixels wide", 3, {1, 0}, kHeadingStraight, 1, 8.0f, kHeadingRight},
      {"1 pixel wide", 1, {1, 0}, kHeadingStraight, 1, 8.0f, kHeadingRight},
      {"no screen", 0, {-1, 0}, kHeadingStraight, 1, -8.0f, kHeadingLeft},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the car is made and the race started, because the divisor is checked straight
    // after the start.
    input().SetScreenSize(c.screenWidth, 1920);
    MakeCar();
    StartRace();
    EXPECT_EQ(car->lingMingDuType2, c.divisor);
    input().PushTouchDown(0, kFingerStart);
    world.Frame(kFrame);
    EXPECT_TRUE(car->is_startvolume);
    EXPECT_EQ(Heading(), kHeadingStraight) << "the first frame of a touch only anchors";
    EXPECT_EQ(CarrierX(), 0.0f);
    // Forced by hand so the two zero-x cases can be told apart: a vertical drag keeps this
    // heading, while a finger that did not move resets it to straight.
    car->carCollision->state = c.headingBefore;
    input().PushTouchMove(0, kFingerStart + c.drag);
    world.Frame(kFrame);
    EXPECT_NEAR(CarrierX(), c.carrierX, 1e-4f);
    EXPECT_EQ(Heading(), c.heading);
    EXPECT_EQ(car->firstclickpos, glm::vec2(kFingerStart.x + c.drag.x, kFingerStart.y)) << "the anchor follows x only";
    input().PushTouchUp(0, kFingerStart + c.drag);
    world.Frame(kFrame);
    // Removes this case's car before the next one is made, so that a single player answers the
    // next GameStart.
    world.Destroy(car->gameObject());
    world.Frame(kFrame);
  }
}

TEST_F(PlayerCarTest, EachFrameAsksOnlyForTheFingersMotionSinceTheLastFrame) {
  MakeCar();
  StartRace();
  Drag({27, 0});
  world.Frame(kFrame);
  EXPECT_NEAR(CarrierX(), 0.8f, 1e-4f) << "a resting finger asks for nothing more: the other half is not carried over";
  // The position is 54 pixels from the start but 27 from the last frame, so it adds another 0.8
  // and not 1.6.
  input().PushTouchMove(0, kFingerStart + glm::vec2(54, 0));
  world.Frame(kFrame);
  EXPECT_NEAR(CarrierX(), 1.6f, 1e-4f);
}

TEST_F(PlayerCarTest, OnlyASingleHeldFingerSteers) {
  MakeCar();
  StartRace();
  engine::Transform* tilt = car->horizontalAni->GetChild(0);
  // A 40 degree turn makes the easing measurable: one quarter of the way back leaves 30. Reading
  // 30 after the release also shows that the earlier frames did not ease it.
  tilt->SetLocalRotation(engine::Euler(0, 40, 0));
  Drag({27, 0});
  ASSERT_EQ(Heading(), kHeadingRight);

  input().PushTouchDown(1, {800, 800});
  const float distance = follower->distanceTravelled;
  world.Frame(kFrame);
  EXPECT_FALSE(car->is_startvolume) << "a second finger releases the anchor";
  EXPECT_GT(follower->distanceTravelled, distance) << "the car keeps following the track";
  // A 200 pixel position that must have no effect, now or later. Had the old anchor at 27
  // survived, the remaining 173 pixels would move the carrier about 5 units once one finger is
  // left.
  input().PushTouchMove(0, kFingerStart + glm::vec2(200, 0));
  world.Frame(kFrame);
  EXPECT_NEAR(CarrierX(), 0.8f, 1e-4f) << "no steering with two fingers";
  EXPECT_EQ(Heading(), kHeadingRight);

  input().PushTouchUp(1, {800, 800});
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_NEAR(CarrierX(), 0.8f, 1e-4f) << "the finger left alone anchors again where it is";
  EXPECT_TRUE(car->is_startvolume);

  // Set to left so that the change to straight in the release frame is visible.
  car->carCollision->state = kHeadingLeft;
  input().PushTouchUp(0, kFingerStart + glm::vec2(200, 0));
  world.Frame(kFrame);
  EXPECT_EQ(Heading(), kHeadingStraight) << "the frame the finger comes up straightens the car";
  EXPECT_NEAR(engine::Angle(tilt->localRotation(), engine::kIdentityRotation), 30.0f, 0.5f)
      << "and eases the rotation node a quarter of the way back";

  car->carCollision->state = kHeadingLeft;
  Frames(3);
  EXPECT_EQ(Heading(), kHeadingLeft) << "with no finger the heading keeps its last value";
}

TEST_F(PlayerCarTest, HeldStillOrSuppressedSteeringDoesNotMove) {
  MakeCar();
  StartRace();
  // With this flag set the touch is not even anchored, so is_startvolume stays false as well as
  // the position and heading staying put.
  car->isStopHMove = true;
  Drag({27, 0});
  EXPECT_EQ(CarrierX(), 0.0f);
  EXPECT_EQ(Heading(), kHeadingStraight);
  EXPECT_FALSE(car->is_startvolume);
}

TEST_F(PlayerCarTest, InterfaceFingersDoNotSteer) {
  MakeCar();
  StartRace();
  // A panel over the whole screen takes every finger.
  engine::GameObject* canvas = world.CreateGameObject("Canvas");
  canvas->AddComponent<engine::Canvas>()->SetScreenSize({1080, 1920});
  engine::GameObject* panel = world.CreateGameObject("Panel", &canvas->transform());
  // Anchors from corner to corner stretch the panel over the canvas, which has the same 1080 by
  // 1920 size as the input screen, so the finger at 300, 300 lies on it.
  panel->AddComponent<engine::UiRect>()->SetAnchors({0, 0}, {1, 1});
  panel->AddComponent<engine::UiImage>();
  Drag({27, 0});
  EXPECT_EQ(CarrierX(), 0.0f);
  EXPECT_FALSE(car->is_startvolume);
}

// A 270 pixel drag asks for 16 units. A wall centred at 3 has its near face at 2.5, and the car
// keeps 0.25 away from it, so the target becomes 2.25 and the carrier moves 1.125 in the frame. A
// wall at 30 lies beyond the 16 units and changes nothing.
TEST_F(PlayerCarTest, WallsStopTheSidewaysMove) {
  struct Case {
    const char* name;
    float wallX;  // world x of the wall's centre; the wall is 1 unit thick
    int layer;
    float dragPixels;
    float target;
  };
  const Case cases[] = {
      {"wall on the right", 3.0f, kWallLayer, 270, 2.5f - 0.25f},
      {"wall on the left", -3.0f, kWallLayer, -270, -2.5f + 0.25f},
      {"no wall in the way", 30.0f, kWallLayer, 270, 16.0f},
      {"not on the wall layer", 3.0f, 0, 270, 16.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Off the track the car stays at the origin, so the wall positions in the table are also
    // distances from the car.
    MakeCar(false);
    engine::GameObject* wall = MakeWall({c.wallX, 0, 0}, c.layer);
    StartRace();
    Drag({c.dragPixels, 0});
    EXPECT_NEAR(car->x, c.target, 1e-3f);
    EXPECT_NEAR(CarrierX(), c.target / 2, 1e-3f) << "the carrier covers half the way in the frame";
    input().PushTouchUp(0, kFingerStart);
    world.Frame(kFrame);
    world.Destroy(car->gameObject());
    world.Destroy(wall);
    world.Frame(kFrame);
  }
}

TEST_F(PlayerCarTest, SteeringRunsBeforeTheFollowerMovesTheCar) {
  MakeCar();
  StartRace();
  // Both values are set because speed steps towards initialSpeed; when they are equal the speed
  // holds at 600.
  follower->speed = follower->initialSpeed = 600;  // ten units a frame: a short wall is left behind at once
  Frames(2);
  input().PushTouchDown(0, kFingerStart);
  world.Frame(kFrame);
  // A short wall beside where the car stands now, gone from its side after the next placement.
  MakeWall(car->transform().TransformPoint({3, 0, 0}));
  input().PushTouchMove(0, kFingerStart + glm::vec2(270, 0));
  world.Frame(kFrame);
  // Had the follower moved first, the car would be about ten units past a wall two units long, and
  // the target would be the full 16.
  EXPECT_NEAR(car->x, 2.25f, 1e-2f) << "the wall check saw the car where it stood before this frame's move";
}

TEST_F(PlayerCarTest, TopSpeedIsNoticedInTheFrameTheFollowerReachesIt) {
  MakeCar();
  StartRace();
  follower->initialSpeed = 10;
  follower->speed = 9.4f;
  world.Frame(kFrame);
  EXPECT_TRUE(car->isSpeedMax) << "9.55 after this frame's step is above 0.95 of the target";
  follower->speed = 5;
  world.Frame(kFrame);
  EXPECT_FALSE(car->isSpeedMax);
}

TEST_F(PlayerCarTest, TheCarsClipFollowsTheRace) {
  engine::GameObject* body = account->car.get();
  // Added to the template before MakeCar, so the mounted copy carries its own animator for
  // GameLose to find.
  auto* animator = body->AddComponent<engine::Animator>();
  animator->AddState("Drive", std::make_shared<const engine::AnimationClip>("Drive", 1.0f));
  animator->AddState("Lose", scenes::CarLoseClip());
  MakeCar();
  const engine::Animation& clips = *car->carAni;
  EXPECT_TRUE(clips.IsPlaying("CarIdle")) << "waiting on the grid";
  StartRace();
  EXPECT_TRUE(clips.IsPlaying("CarMove"));
  Frames(30);
  EXPECT_FALSE(clips.IsPlaying("CarIdle")) << "faded out";
  follower->speed = 9.9f;
  world.Frame(kFrame);
  EXPECT_TRUE(clips.IsPlaying("CarSpeedMax"));
  follower->speed = 5;
  // Half a second lets the top speed clip fade out. It also brings the speed from 5 to about 9.5,
  // the threshold itself, so a longer wait would start that clip again.
  Frames(30);
  EXPECT_TRUE(clips.IsPlaying("CarMove"));
  EXPECT_FALSE(clips.IsPlaying("CarSpeedMax"));

  car->GameLose();
  ASSERT_EQ(car->Ani.get(), car->arms->gameObject()->GetComponent<engine::Animator>()) << "the body's own animator";
  EXPECT_TRUE(car->Ani->IsInState("Lose"));
  Frames(90);
  // The absolute value is taken because 180 and -180 degrees are the same pose and either may come
  // back.
  EXPECT_NEAR(std::fabs(engine::EulerAngles(car->arms->localRotation()).z), 180.0f, 1.0f) << "landed on its roof";
}

TEST_F(PlayerCarTest, PaceRuleRunsOnEveryPhysicsStepFromTheStart) {
  MakeCar();
  engine::GameObject* rival = world.CreateGameObject("Rival");
  rival->transform().SetPosition(path->vertexPath().GetPointAtDistance(50));
  PathFollower* rivalFollower = rival->AddComponent<PathFollower>();
  rivalFollower->trackPath = path;
  pace->aiCarPathFollow.push_back(rivalFollower);
  // Puts the rival 50 units along while the player is still at 0. The pace rule then lowers the
  // rival's target to slowerSpeed, although no GameStart has been sent.
  rivalFollower->distanceTravelled = 50;
  Frames(2);
  EXPECT_EQ(rivalFollower->initialSpeed, pace->slowerSpeed) << "before the race too";
}

TEST_F(PlayerCarTest, FrozenOrStoppedCarsNeitherSteerNorFollow) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*set)(PlayerController&);
  };
  const Case cases[] = {
      {"paused", [](PlayerController& c) { c.isPause = true; }},
      {"finished", [](PlayerController& c) { c.is_GameFinish = true; }},
      {"may not move", [](PlayerController& c) { c.isCouldMove = false; }},
      {"no steering input", [](PlayerController& c) { c.isUseJoystick = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeCar();
    StartRace();
    // Above the 9.5 threshold, so isSpeedMax would turn true if the top speed check still ran. Its
    // staying false shows that the frozen car skips that step too.
    follower->speed = 9.9f;
    c.set(*car);
    const float distance = follower->distanceTravelled;
    Drag({27, 0});
    EXPECT_EQ(CarrierX(), 0.0f);
    EXPECT_EQ(follower->distanceTravelled, distance);
    EXPECT_FALSE(car->isSpeedMax);
    input().PushTouchUp(0, kFingerStart);
    world.Frame(kFrame);
    world.Destroy(car->gameObject());
    world.Frame(kFrame);
  }
}

TEST_F(PlayerCarTest, ClearingThePauseResumes) {
  MakeCar();
  StartRace();
  car->isPause = true;
  Frames(5);
  const float distance = follower->distanceTravelled;
  // Clearing the flag is enough to resume; neither GameStart nor another call is needed.
  car->isPause = false;
  Drag({27, 0});
  EXPECT_GT(follower->distanceTravelled, distance);
  EXPECT_NEAR(CarrierX(), 0.8f, 1e-4f);
}

// The follower reacts to GameWin itself and runs down, while the controller stays in its started
// state. That is why steering still works once the speed is 0.
TEST_F(PlayerCarTest, AfterTheWinTheCarCoastsToAStop) {
  MakeCar();
  StartRace();
  // Reaching 10 takes about 67 steps of 0.15, so the car is at full speed when the win arrives.
  Frames(100);
  Dispatcher::Instance().SendMessage(MessageType::GameWin);
  EXPECT_TRUE(car->is_GameStart) << "the controller does not listen for the win";
  Frames(200);
  EXPECT_EQ(follower->speed, 0.0f);
  const float distance = follower->distanceTravelled;
  Frames(5);
  EXPECT_EQ(follower->distanceTravelled, distance);
  Drag({27, 0});
  EXPECT_NEAR(CarrierX(), 0.8f, 1e-4f) << "and can still be steered where it stands";
}

TEST_F(PlayerCarTest, TheLoseMessageStopsEverything) {
  MakeCar();
  StartRace();
  Frames(30);
  Dispatcher::Instance().SendMessage(MessageType::GameLose);
  // Read straight after the message with no frame between, so the equality below shows that the
  // car does not coast as it does after a win.
  const float distance = follower->distanceTravelled;
  Drag({27, 0});
  EXPECT_FALSE(car->is_GameStart);
  EXPECT_EQ(follower->distanceTravelled, distance);
  EXPECT_EQ(CarrierX(), 0.0f);
}

// Puts the messages it hears into one list in order of arrival, so a test can check their order as
// well as their number.
struct Heard {
  std::vector<MessageType> kinds;
  void AniStop(Korvane::Message&) { kinds.push_back(MessageType::AniStop); }
  void GameLose(Korvane::Message&) { kinds.push_back(MessageType::GameLose); }
  void Progress(Korvane::Message&) { kinds.push_back(MessageType::JinDuTiaoAniByPengZhuang); }
};

TEST_F(PlayerCarTest, SceneCalledWinAndLose) {
  MakeCar();
  engine::GameObject* rig = world.CreateGameObject("Cam");
  // GameLose works on this rig: the camera's local pose is cleared and its parent node moves to 0,
  // 1, 0. The odd starting poses make both changes visible.
  engine::GameObject* pivot = world.CreateGameObject("Ani", &rig->transform());
  engine::GameObject* camera = world.CreateGameObject("Main Camera", &pivot->transform());
  pivot->transform().SetLocalPosition({4, 5, 6});
  camera->transform().SetLocalPositionAndRotation({1, 2, 3}, engine::Euler(10, 20, 0));
  car->Cam = rig;
  Heard heard;
  // Declared after heard, so it is destroyed first, while the object its delegates point to still
  // exists.
  BusSubscriptions listening;
  listening.Add(MessageType::AniStop, Korvane::EventListenerDelegate(&heard, &Heard::AniStop));
  listening.Add(MessageType::GameLose, Korvane::EventListenerDelegate(&heard, &Heard::GameLose));
  listening.Add(MessageType::JinDuTiaoAniByPengZhuang, Korvane::EventListenerDelegate(&heard, &Heard::Progress));
  StartRace();

  car->GameLose();
  EXPECT_TRUE(car->is_GameFinish);
  EXPECT_TRUE(car->is_camMove);
  EXPECT_FALSE(car->is_GameStart);
  // Comparing the whole list checks that AniStop comes before GameLose and that each is heard
  // once.
  EXPECT_EQ(heard.kinds, (std::vector<MessageType>{MessageType::AniStop, MessageType::GameLose}));
  EXPECT_EQ(camera->transform().localPosition(), engine::Vector3(0.0f));
  EXPECT_EQ(camera->transform().localRotation(), engine::kIdentityRotation);
  EXPECT_EQ(pivot->transform().localPosition(), engine::Vector3(0, 1, 0));

  car->HuiTang({});
  EXPECT_EQ(heard.kinds.back(), MessageType::JinDuTiaoAniByPengZhuang);
  EXPECT_FALSE(car->isUseJoystick);

  car->GameWin();
  EXPECT_FALSE(car->is_GameStart);
  EXPECT_TRUE(car->is_GameFinish);
  EXPECT_EQ(car->WaitTime, 0.0f);
  // is_GameFinish is still set from the calls above, and it keeps Running from setting
  // is_GameStart again.
  car->Running();
  EXPECT_FALSE(car->is_GameStart) << "a finished race does not restart";
}

TEST_F(PlayerCarTest, TouchingWaterFreezesTheCarOnTheTrack) {
  engine::Layers::SetName(4, "Water");
  MakeCar();
  // The car built by MakeCar has no collider, so it needs one here to touch the water.
  car->gameObject()->AddComponent<engine::BoxCollider>();
  StartRace();
  Frames(5);
  // The lake lies in the road; its body must not be pushed up out of it.
  engine::Physics::IgnoreLayerCollision(kGroundLayer, engine::Layers::NameToLayer("Water"));
  engine::GameObject* water = world.CreateGameObject("Lake");
  water->SetLayer(engine::Layers::NameToLayer("Water"));
  water->transform().SetPosition(car->transform().position());
  water->AddComponent<engine::BoxCollider>()->size = {4, 4, 4};
  // A contact is reported when at least one side has a rigidbody. Gravity is off so that the lake
  // stays where the car meets it.
  water->AddComponent<engine::Rigidbody>()->useGravity = false;
  Frames(3);
  EXPECT_TRUE(follower->pause);
  const float distance = follower->distanceTravelled;
  Frames(30);
  EXPECT_EQ(follower->distanceTravelled, distance);
  EXPECT_TRUE(follower->pause) << "nothing here clears it";
}

TEST_F(PlayerCarTest, PropMessagesHideAndShowThePlayersLabel) {
  MakeCar();
  // Assigned after the car is created, which works because the fields are read when a message
  // arrives.
  car->headIcon = world.CreateGameObject("Head");
  car->playerName = world.CreateGameObject("Name");
  Dispatcher::Instance().SendMessage(MessageType::PropGet);
  EXPECT_FALSE(car->headIcon->activeSelf());
  EXPECT_FALSE(car->playerName->activeSelf());
  Dispatcher::Instance().SendMessage(MessageType::PropUse);
  EXPECT_TRUE(car->headIcon->activeSelf());
  EXPECT_TRUE(car->playerName->activeSelf());
}

// A limit outside -90 to 90 is clamped with one warning per limit, and a reversed pair is swapped
// with a message of its own. In the second case 100 becomes 90, equal to the maximum, so no swap
// is reported.
TEST_F(PlayerCarTest, RaceStartChecksTheRotationRestriction) {
  struct Case {
    float minimum, maximum;
    int warnings;
    bool swapped;
    float expectedMinimum, expectedMaximum;
  };
  const Case cases[] = {
      {-90, 90, 0, false, -90, 90},
      {100, 90, 1, false, 90, 90},
      {-120, 130, 2, false, -90, 90},
      {40, -10, 0, true, -10, 40},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps the warnings of earlier cars out of the count.
    engine::LogCapture log;
    MakeCar();
    // Set between creation and start because the limits are checked when the race starts.
    car->minVerticalAngle = c.minimum;
    car->maxVerticalAngle = c.maximum;
    StartRace();
    int restrictions = 0;
    for (const auto& line : log.lines())
      if (line.level == engine::LogLevel::Warning && line.text == "Rotation restrictions should be between -90 and 90 degrees.")
        ++restrictions;
    EXPECT_EQ(restrictions, c.warnings) << c.minimum << " " << c.maximum;
    EXPECT_EQ(log.Contains("maxVerticalAngle should be greater than minVerticalAngle."), c.swapped);
    EXPECT_EQ(car->minVerticalAngle, c.expectedMinimum);
    EXPECT_EQ(car->maxVerticalAngle, c.expectedMaximum);
    world.Destroy(car->gameObject());
    world.Frame(kFrame);
  }
}

// The angle is measured from the forward axis 0, 1, and the vector's length is kept. A direction
// beyond 60 degrees is turned onto the limit on its own side: 1, 0 becomes about 0.866, 0.5. The
// third case points slightly backward, so it is held against the backward axis and its y stays
// negative, while 0.5, 1 is about 27 degrees off forward and passes unchanged.
TEST(PlayerJoystick, DirectionsAreHeldWithinTheLimit) {
  const float s = std::sin(glm::radians(60.0f)), k = std::cos(glm::radians(60.0f));
  struct Case {
    glm::vec2 in, out;
  };
  const Case cases[] = {
      {{1, 0}, {s, k}},            // straight sideways is turned forward
      {{-2, 0}, {-2 * s, 2 * k}},
      {{1, -0.1f}, {glm::length(glm::vec2(1, -0.1f)) * s, -glm::length(glm::vec2(1, -0.1f)) * k}},
      {{0.5f, 1}, {0.5f, 1}},      // within the limit
      {{0, 1}, {0, 1}},
  };
  for (const Case& c : cases) {
    const glm::vec2 out = PlayerController::LimitDirection(c.in, 60);
    EXPECT_NEAR(out.x, c.out.x, 1e-5f) << c.in.x << ", " << c.in.y;
    EXPECT_NEAR(out.y, c.out.y, 1e-5f) << c.in.x << ", " << c.in.y;
  }
}

}  // namespace
