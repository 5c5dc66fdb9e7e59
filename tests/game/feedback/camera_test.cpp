/*
 * Steps small worlds frame by frame and compares camera positions with values worked out by hand,
 * for a chase camera, a smoothly following rig and a camera shake. The two following cameras are
 * checked for where they stand and for facing their target. The shake is driven through static
 * values that all shake components share, so its fixture clears them before and after each test,
 * and a camera left over from one case would disturb the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "game/feedback/camera_find_player_script.h"
#include "game/feedback/ec_camera_shake.h"
#include "game/feedback/smooth_follow.h"
#include "tests/support/frame.h"

namespace {

// Compares axis by axis, so a failure names the component that is off.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The rig's forward points from the rig to the target.
void ExpectLooksAt(const engine::Transform& rig, const engine::Vector3& target) {
  // The target must not coincide with the rig, since a zero vector has no direction to normalize.
  // Only the forward direction is compared, so roll about it goes unnoticed.
  ExpectNear(rig.forward(), glm::normalize(target - rig.position()), 1e-4f);
}

// The world is declared first because the initialisers of the car and the rig already use it.
struct ChaseCameraTest : ::testing::Test {
  engine::World world;
  engine::GameObject* car = world.CreateGameObject("Player");
  engine::GameObject* rig = world.CreateGameObject("Cam");

  // The rig is inactive while the fields are filled in, so whatever the component does on becoming
  // active finds its target, offset and damping already set.
  CameraFindPlayerScript* MakeChase(float damping) {
    rig->SetActive(false);
    auto* chase = rig->AddComponent<CameraFindPlayerScript>();
    chase->m_Player = car;
    chase->offset = {0, 2, -5};
    chase->dampingx = chase->dampingy = chase->dampingz = damping;
    rig->SetActive(true);
    return chase;
  }
};

// With damping 1 a single frame would close only a sixtieth of the gap, so standing at the full
// offset after one frame shows that the start places the camera directly. A heading of 90 degrees
// turns the offset (0, 2, -5) into (-5, 2, 0), and from (10, 0, 5) that gives (5, 2, 5).
TEST_F(ChaseCameraTest, StartsBehindTheCarTurnedWithItsHeadingAndLooksAtIt) {
  car->transform().SetPositionAndRotation({10, 0, 5}, engine::Euler(0, 90, 0));
  CameraFindPlayerScript* chase = MakeChase(1);
  world.Frame(kFrame);
  EXPECT_NEAR(chase->_pointY, 90.0f, 1e-3f);
  ExpectNear(rig->transform().position(), {5, 2, 5});  // 5 behind a car heading along +x
  ExpectLooksAt(rig->transform(), {10, 0, 5});
}

// The share of the gap closed in a frame is damping times frame time, capped at 1. Over a gap of
// 6, damping 1 for a sixtieth moves 0.1, and for half a second it moves 3. Damping 120 gives a
// factor of 2, which uncapped would overshoot to 12. Turning the car by 90 degrees swings the goal
// to (6, 0, 0) + (-5, 2, 0) = (1, 2, 0).
TEST_F(ChaseCameraTest, EasesTowardsTheCarAxisByAxis) {
  struct Case {
    const char* name;
    float damping, frameTime;
    engine::Vector3 carRotation;  // Euler degrees after the move
    engine::Vector3 expected;
  };
  // The car starts at the origin facing +z, so the rig starts at (0, 2, -5); it then moves
  // to (6, 0, 0).
  const Case cases[] = {
      {"a sixtieth of the gap", 1, kFrame, {0, 0, 0}, {0.1f, 2, -5}},
      {"damping times frame time of 1 snaps", 60, kFrame, {0, 0, 0}, {6, 2, -5}},
      {"beyond 1 still snaps", 120, kFrame, {0, 0, 0}, {6, 2, -5}},
      {"pitch and roll do not swing it", 60, kFrame, {30, 0, 20}, {6, 2, -5}},
      {"the heading does", 60, kFrame, {0, 90, 0}, {1, 2, 0}},
      {"a longer frame closes more", 1, 0.5f, {0, 0, 0}, {3, 2, -5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    car->transform().SetPositionAndRotation({0, 0, 0}, engine::kIdentityRotation);
    CameraFindPlayerScript* chase = MakeChase(c.damping);
    // This frame puts the rig at its starting place, so that the next one measures nothing but the
    // easing.
    world.Frame(kFrame);
    car->transform().SetPositionAndRotation({6, 0, 0}, engine::Euler(c.carRotation));
    world.Frame(c.frameTime);
    ExpectNear(rig->transform().position(), c.expected);
    ExpectLooksAt(rig->transform(), {6, 0, 0});
    // The next case adds another chase to the same rig, and two at once would both move it.
    world.Destroy(chase);
    world.Frame(kFrame);
  }
}

// The goal is the target plus the offset, (20, 10, 0). The first frame covers a tenth of that, (2,
// 1, 0); the second a tenth of the remaining (18, 9, 0), reaching (3.8, 1.9, 0). Both frame times
// expect the same numbers, because the step depends on the count of frames and not on their
// length.
TEST(SmoothFollowTest, ClosesATenthOfTheGapEachFrameAtAnyFrameRate) {
  for (float frameTime : {kFrame, 0.25f}) {
    engine::World world;
    engine::GameObject* target = world.CreateGameObject("Target");
    engine::GameObject* rig = world.CreateGameObject("Rig");
    auto* follow = rig->AddComponent<SmoothFollow>();
    follow->m_Player = target;
    follow->offset = {0, 10, 0};
    target->transform().SetPosition({20, 0, 0});
    world.Frame(frameTime);
    ExpectNear(rig->transform().position(), {2, 1, 0});
    world.Frame(frameTime);
    ExpectNear(rig->transform().position(), {3.8f, 1.9f, 0});
    ExpectLooksAt(rig->transform(), {20, 0, 0});
  }
}

// The shake's duration, amplitude and axis choice are static, so they outlive each world and have
// to be reset around every test.
struct ShakeTest : ::testing::Test {
  void SetUp() override {
    // A fixed seed makes the random offsets repeat from run to run.
    engine::Random::InitState(7);
    ECCameraShake::shakeDuration = 0;
    ECCameraShake::shakeAmount = 0;
    ECCameraShake::shakeAll = false;
  }
  void TearDown() override { SetUp(); }

  engine::World world;
  // Away from the origin, so that coming back to rest cannot be mistaken for being reset to zero.
  engine::Vector3 rest{1, 2, 3};

  engine::Transform& MakeCamera() {
    engine::GameObject* camera = world.CreateGameObject("Main Camera");
    camera->transform().SetLocalPosition(rest);
    camera->AddComponent<ECCameraShake>();
    return camera->transform();
  }
};

// The amplitude falls by the frame time each frame and ends the shake at zero: 0.2 lasts 12 frames
// and 0.3 lasts 18. In the last case the duration of 0.05 is used up after about 3 frames, and the
// camera stays at its last offset until the amplitude is gone.
TEST_F(ShakeTest, RunsDownItsAmplitudeAndComesBackToRestExactly) {
  struct Case {
    const char* name;
    float duration, amount;
    bool all;
    int displacedFrames;  // frames in which the camera is off its rest position
  };
  const Case cases[] = {
      {"long duration, small amplitude: the amplitude decides", 100, 0.2f, false, 12},
      {"along every axis", 100, 0.2f, true, 12},
      {"duration runs out first: the camera waits displaced", 0.05f, 0.3f, false, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Transform& camera = MakeCamera();
    world.Frame(kFrame);
    ECCameraShake::shakeDuration = c.duration;
    ECCameraShake::shakeAmount = c.amount;
    ECCameraShake::shakeAll = c.all;
    int displaced = 0;
    bool sideways = false;
    engine::Vector3 lastShaken = rest;
    for (int frame = 0; frame < 60; ++frame) {
      // Read before the frame runs, because the frame itself lowers both values.
      const bool holding = ECCameraShake::shakeDuration <= 0 && ECCameraShake::shakeAmount > 0;
      world.Frame(kFrame);
      const engine::Vector3 now = camera.localPosition();
      if (now != rest) ++displaced;
      if (now.x != rest.x || now.z != rest.z) sideways = true;
      if (holding) {
        EXPECT_EQ(now, lastShaken) << "without duration the camera holds its last offset";
      }
      EXPECT_LE(glm::distance(now, rest), c.amount + 1e-5f);
      lastShaken = now;
    }
    // One frame of slack, as repeated subtraction of a sixtieth may reach zero a frame early or
    // late.
    EXPECT_NEAR(displaced, c.displacedFrames, 1);
    // Without shakeAll the offset is vertical only, so x and z must never leave their rest values.
    EXPECT_EQ(sideways, c.all);
    EXPECT_EQ(camera.localPosition(), rest);
    EXPECT_EQ(ECCameraShake::shakeAmount, 0.0f);
    // The long cases began at 100 and ran for just one second, so the duration is cleared when the
    // amplitude ends and does not have to run out.
    EXPECT_EQ(ECCameraShake::shakeDuration, 0.0f);
    // A surviving camera would lower the shared values as well, and the next shake would fade
    // twice as fast.
    world.Destroy(camera.gameObject());
    world.Frame(kFrame);
  }
}

// The duration is zero here, so no offset is drawn and the camera keeps its rest position while
// the amplitude falls from 0.7 to 0.2 in half a second.
TEST_F(ShakeTest, TheFirstShakeComponentOnlyRunsDownTheStartingAmplitude) {
  ECCameraShake::shakeAmount = 0.7f;
  engine::Transform& camera = MakeCamera();
  for (int frame = 0; frame < 30; ++frame) {
    world.Frame(kFrame);
    EXPECT_EQ(camera.localPosition(), rest);
  }
  EXPECT_NEAR(ECCameraShake::shakeAmount, 0.7f - 30 * kFrame, 1e-4f);
}

// Each component subtracts the frame time from the one shared amplitude, so two cameras take off
// 2/60 in a frame and 0.2 becomes about 0.167.
TEST_F(ShakeTest, EveryActiveShakeRunsTheSharedValuesDown) {
  MakeCamera();
  engine::Transform& other = MakeCamera();
  world.Frame(kFrame);
  ECCameraShake::shakeDuration = 100;
  ECCameraShake::shakeAmount = 0.2f;
  world.Frame(kFrame);
  EXPECT_NEAR(ECCameraShake::shakeAmount, 0.2f - 2 * kFrame, 1e-5f);
  EXPECT_NE(other.localPosition(), rest);
}

TEST_F(ShakeTest, ShakesTheTransformItIsGiven) {
  engine::GameObject* rig = world.CreateGameObject("Rig");
  engine::GameObject* camera = world.CreateGameObject("Camera", &rig->transform());
  camera->transform().SetLocalPosition(rest);
  // Inactive until camTransform is set, so that the component does not become active without the
  // transform it is to shake.
  rig->SetActive(false);
  rig->AddComponent<ECCameraShake>()->camTransform = &camera->transform();
  rig->SetActive(true);
  ECCameraShake::shakeDuration = 100;
  ECCameraShake::shakeAmount = 0.2f;
  world.Frame(kFrame);
  EXPECT_EQ(rig->transform().localPosition(), engine::Vector3(0.0f));
  EXPECT_NE(camera->transform().localPosition(), rest);
}

}  // namespace
