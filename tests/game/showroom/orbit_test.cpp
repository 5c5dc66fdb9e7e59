/*
 * Feeds touches, wheel clicks and direct target values to the orbit camera and checks how it eases
 * towards them, then does the same for the lock that rests the interface. The eye hangs 10 units
 * behind a pivot, so turning the pivot orbits it and its local z is the zoom distance. Input
 * changes a target, and later frames close the gap, which is why tests read the target first and
 * the shown value after many frames. Yaw windows are checked through a listener on the static
 * camera event, taken off again before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/rotation.h"
#include "engine/platform/standard_systems.h"
#include "engine/ui/ui_event_system.h"
#include "game/showroom/cmera_orbit.h"
#include "game/showroom/event_center.h"
#include "game/showroom/mouse_lock.h"
#include "tests/support/frame.h"

namespace {

struct OrbitTest : ::testing::Test {
  engine::World world;
  engine::GameObject* pivot;
  engine::GameObject* eye;
  CmeraOrbit* orbit;

  OrbitTest() {
    engine::InstallStandardSystems(world);
    engine::CurrentInput().SetScreenSize(720, 1280);
    pivot = world.CreateGameObject("CameraRoot");
    eye = world.CreateGameObject("Main Camera", &pivot->transform());
    eye->transform().SetLocalPosition({0, 0, -10});
    orbit = pivot->AddComponent<CmeraOrbit>();
    orbit->cameraRootTf = &pivot->transform();
    orbit->cameraTf = &eye->transform();
    // Pitch is held between 10 and 60 degrees and yaw is free; the last two values are the damping
    // rate of 5 and the half degree turned per pixel.
    orbit->freeOrbitParameter = CameraParameter(true, 10, 60, false, 0, 0, 5, 0.5f);
  }
  engine::Input& input() { return engine::CurrentInput(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  float distance() const { return -eye->transform().localPosition().z; }
};

TEST_F(OrbitTest, DragTurnsTowardsAClampedPitchAndAFreeYaw) {
  struct Case {
    const char* name;
    glm::vec2 drag;  // pixels, y up as the game reads touches
    float pitch, yaw;  // targets afterwards
  };
  // Half a degree a pixel; dragging down raises the pitch, dragging right raises the yaw.
  const Case cases[] = {
      {"down past the highest pitch", {0, -400}, 60, 0},
      {"up past the lowest pitch", {0, 400}, 10, 0},
      {"right then more right, unbounded", {300, 0}, 10, 150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both the shown and the target angles go back to zero, so a case does not start from the last
    // one's turn. The third case still ends at a pitch of 10, because zero lies below the lowest
    // pitch and is clamped.
    orbit->targetEulerAngle = orbit->eulerAngle = {};
    input().PushTouchDown(0, {300, 600});
    Frames(1);
    // The drag is split over two frames and its parts must add up: 300 pixels at half a degree
    // give a yaw of 150.
    input().PushTouchMove(0, glm::vec2(300, 600) + c.drag * 0.5f);
    Frames(1);
    input().PushTouchMove(0, glm::vec2(300, 600) + c.drag);
    Frames(1);
    input().PushTouchUp(0, glm::vec2(300, 600) + c.drag);
    Frames(1);
    EXPECT_FLOAT_EQ(orbit->targetEulerAngle.x, c.pitch);
    EXPECT_FLOAT_EQ(orbit->targetEulerAngle.y, c.yaw);
    const float before = std::abs(orbit->targetEulerAngle.x - orbit->eulerAngle.x);
    Frames(120);
    // A tenth of the gap closes each frame, so after 120 frames far less than 1% is left; the
    // small constant allows for rounding.
    EXPECT_LT(std::abs(orbit->targetEulerAngle.x - orbit->eulerAngle.x), before * 0.01f + 1e-3f);
    const glm::vec3 shown = engine::EulerAngles(pivot->transform().rotation());
    EXPECT_NEAR(shown.x, c.pitch, 0.1f);
  }
}

TEST_F(OrbitTest, DampingClosesAFixedStepShareOfTheGapEachFrame) {
  Frames(1);
  orbit->targetEulerAngle = {0, 100, 0};
  Frames(1);
  // 0.02 s fixed step times a rate of 5: a tenth of the gap, whatever the frame's length.
  EXPECT_NEAR(orbit->eulerAngle.y, 10.0f, 1e-4f);
  // A frame three times as long still closes one tenth: 10 of the 100 degrees went first, then 9
  // of the remaining 90, which makes 19.
  world.Frame(kFrame * 3);
  EXPECT_NEAR(orbit->eulerAngle.y, 19.0f, 1e-4f);
}

struct Reach {
  std::vector<std::pair<int, bool>> heard;
  void Reached(int angleType, bool reach) { heard.emplace_back(angleType, reach); }
};

TEST_F(OrbitTest, YawWindowsReportEnteringAndLeavingWithBoundsOutside) {
  using Heard = std::vector<std::pair<int, bool>>;
  struct Case {
    const char* name;
    std::vector<float> yaws;
    Heard heard;
  };
  // Window 0 is (45, 135), window 1 (100, 200): they overlap between 100 and 135.
  const Case cases[] = {
      {"a bound is outside", {45, 200, 300}, {}},
      {"between the bounds is inside, once", {46, 90, 99}, {{0, true}}},
      {"into the overlap and out the far side", {90, 120, 150, 250}, {{0, true}, {1, true}, {0, false}, {1, false}}},
      {"out again on the bound", {90, 45}, {{0, true}, {0, false}}},
  };
  Reach reach;
  const auto callback = EventCenter::CameraEvent::CameraReachAngleHanlder::Of<&Reach::Reached>(&reach);
  EventCenter::CameraEvent::SubscribeCameraReachAngle(callback);
  orbit->yMinAngles = {45, 100};
  orbit->yMaxAngles = {135, 200};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case must start outside both windows. The second ends at 99, inside window 0, and
    // without this reset the third would not hear that window being entered.
    orbit->isAlreadyFire.assign(2, false);
    reach.heard.clear();
    // FireEvent is called directly, so no damping adds yaws between those listed. In the overlap
    // case 120 enters window 1 while still in window 0, 150 leaves 0 and 250 leaves 1.
    for (float yaw : c.yaws) orbit->FireEvent(yaw);
    EXPECT_EQ(reach.heard, c.heard);
  }
  EventCenter::CameraEvent::UnsubscribeCameraReachAngle(callback);
}

TEST_F(OrbitTest, TheFirstFrameReportsTheWindowTheCameraStartsIn) {
  Reach reach;
  const auto callback = EventCenter::CameraEvent::CameraReachAngleHanlder::Of<&Reach::Reached>(&reach);
  EventCenter::CameraEvent::SubscribeCameraReachAngle(callback);
  // Read as -60, this yaw would lie in neither window; read as 300 it falls between 270 and 330.
  // The listener is already on, since the report comes with the first frames.
  pivot->transform().SetRotation(engine::Euler(0, 300, 0));  // unbounded yaws read in [0, 360)
  orbit->yMinAngles = {270, 10};
  orbit->yMaxAngles = {330, 80};
  Frames(2);
  EventCenter::CameraEvent::UnsubscribeCameraReachAngle(callback);
  EXPECT_EQ(reach.heard, (std::vector<std::pair<int, bool>>{{0, true}}));
}

TEST_F(OrbitTest, WheelAndPinchZoomTowardsATargetHeldInRange) {
  struct Case {
    const char* name;
    float start;
    float wheel;     // clicks, 0 for a pinch
    float spread;    // pixels the fingers spread apart (negative: pinched together)
    float target;
  };
  const Case cases[] = {
      {"a wheel click in zooms a tenth", 10, 1, 0, 9},
      {"a wheel click out", 10, -1, 0, 11},
      {"the wheel stops at the nearest distance", 5, 1, 0, 5},
      {"spreading by 3 pixels comes 3 nearer", 10, 0, 3, 7},
      {"spreading wide stops at the nearest distance", 10, 0, 400, 5},
      {"pinching hard stops at the farthest distance", 10, 0, -80, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the eye is moved, and the zoom counts from where it stands: the second case goes from
    // 10 to 11, not from the 9 that the first one left as its target.
    eye->transform().SetLocalPosition({0, 0, -c.start});
    if (c.wheel != 0) {
      input().PushScroll({0, c.wheel});
      Frames(1);
    } else {
      input().PushTouchDown(0, {300, 600});
      input().PushTouchDown(1, {400, 600});
      Frames(1);
      // One finger moves, so the gap between the fingers changes by exactly the spread. Closing by
      // 80 pixels asks for a distance of 90, which is held at 30.
      input().PushTouchMove(1, {400 + c.spread, 600});
      Frames(1);
      input().PushTouchUp(0, {300, 600});
      input().PushTouchUp(1, {400 + c.spread, 600});
    }
    EXPECT_NEAR(orbit->targetCameraDistance, c.target, 1e-4f);
    Frames(600);
    // The camera stops once it is within the dead band of its target, so it may rest up to 0.1
    // short.
    EXPECT_NEAR(distance(), c.target, 0.1f + 1e-4f);
    EXPECT_NEAR(orbit->cameraDistance, distance(), 1e-4f);
  }
}

TEST_F(OrbitTest, WithinTheDeadBandTheCameraStaysPut) {
  struct Case {
    float gap;
    bool moves;
  };
  for (const Case& c : {Case{0.1f, false}, Case{0.05f, false}, Case{0.2f, true}}) {
    SCOPED_TRACE(c.gap);
    eye->transform().SetLocalPosition({0, 0, -10});
    orbit->cameraDistance = 10;
    orbit->targetCameraDistance = 10 + c.gap;
    Frames(1);
    // Compared exactly, because a camera that stays put must not have its position changed at all.
    EXPECT_EQ(distance() != 10.0f, c.moves);
  }
}

TEST(MouseLockTest, ANewLockRestartsTheWaitSoTwoLocksASecondApartLastThreeSeconds) {
  engine::World world;
  engine::InstallStandardSystems(world);
  auto* lock = world.CreateGameObject("MouseLock")->AddComponent<MouseLock>();
  EXPECT_EQ(MouseLock::Instance, lock);
  world.Frame(kFrame);
  lock->Lock(2);
  for (int frame = 1; frame <= 60; ++frame) world.Frame(kFrame);
  // The second lock comes at frame 60 and lasts 120 more, so the end falls at frame 180. If the
  // first wait still counted, input would return at about frame 120, inside the loop below.
  lock->Lock(2);
  auto* routing = world.GetSystem<engine::UiEventSystem>();
  for (int frame = 61; frame <= 179; ++frame) {
    world.Frame(kFrame);
    ASSERT_TRUE(lock->locked()) << "frame " << frame;
    ASSERT_FALSE(routing->interfaceInputEnabled()) << "frame " << frame;
  }
  // Two frames rather than one leave room for the release to land a frame late through rounding of
  // the summed time.
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_FALSE(lock->locked());
  EXPECT_TRUE(routing->interfaceInputEnabled());
}

}  // namespace
