// The race camera in a real race: the player's car stays in the middle of a portrait phone's
// screen wherever it is steered across the road, and a car that drops off the road is watched
// from above as it falls.
#include <gtest/gtest.h>

#include "engine/render/camera_component.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

TEST(RaceCamera, ACarSteeredToEitherEdgeOfTheRoadStaysInTheMiddleOfTheScreen) {
  for (const float direction : {1.0f, -1.0f}) {
    RaceWorld race;
    race.OpenClearRace("GuideLevel");
    ASSERT_TRUE(race.RunCountdown());
    race.input().PushTouchUp(0, race.Drag(30.0f * direction, 120));
    race.Frames(60);  // the camera settles behind the car
    const engine::Transform* carrier = race.player()->horizontalAni.get();
    ASSERT_GT(carrier->localPosition().x * direction, 5.0f) << "the car is at the road's edge";
    const glm::vec3 car = engine::Camera::main()->WorldToScreenPoint(carrier->position());
    EXPECT_NEAR(car.x, 0.5f * kScreenWidth, 0.1f * kScreenWidth) << "steered " << direction;
  }
}

TEST(RaceCamera, ACarFallingOffTheRoadIsWatchedFromAboveTheRoad) {
  RaceWorld race;
  race.OpenClearRace("Level1");
  ASSERT_TRUE(race.RunCountdown());
  race.Frames(30);
  const engine::Transform& eye = engine::Camera::main()->transform();
  const float eyeHeight = eye.position().y;
  engine::Transform* carrier = race.player()->horizontalAni.get();
  const float roadHeight = carrier->position().y;
  carrier->SetLocalPosition({40.0f, 0.0f, 0.0f});  // far past the road's edge
  race.Frames(60);
  ASSERT_LT(carrier->position().y, roadHeight - 10.0f) << "the car has fallen";
  EXPECT_GT(eye.position().y, eyeHeight - 1.0f) << "the camera stayed above the road";
  EXPECT_LT(engine::Camera::main()->WorldToScreenPoint(carrier->position()).y, 0.5f * kScreenHeight)
      << "the car drops away below the middle of the screen";
}

}  // namespace
}  // namespace scenes::testing
