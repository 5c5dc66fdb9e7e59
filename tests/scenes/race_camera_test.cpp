// The race camera in a real race: the player's car stays in the middle of a portrait phone's
// screen wherever it is steered across the road.
#include <gtest/gtest.h>

#include "engine/render/camera_component.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

// Holds one finger down and drags it sideways by `pixelsPerFrame` for `frames` frames.
void Drag(RaceWorld& race, float pixelsPerFrame, int frames) {
  glm::vec2 finger{0.5f * kScreenWidth, 0.3f * kScreenHeight};
  race.input().PushTouchDown(0, finger);
  race.Frames(1);
  for (int i = 0; i < frames; ++i) {
    finger.x += pixelsPerFrame;
    race.input().PushTouchMove(0, finger);
    race.Frames(1);
  }
  race.input().PushTouchUp(0, finger);
}

TEST(RaceCamera, ACarSteeredToEitherEdgeOfTheRoadStaysInTheMiddleOfTheScreen) {
  for (const float direction : {1.0f, -1.0f}) {
    RaceWorld race;
    race.OpenClearRace("GuideLevel");
    ASSERT_TRUE(race.RunCountdown());
    Drag(race, 30.0f * direction, 120);
    race.Frames(60);  // the camera settles behind the car
    const engine::Transform* carrier = race.player()->horizontalAni.get();
    ASSERT_GT(carrier->localPosition().x * direction, 5.0f) << "the car is at the road's edge";
    const glm::vec3 car = engine::Camera::main()->WorldToScreenPoint(carrier->position());
    EXPECT_NEAR(car.x, 0.5f * kScreenWidth, 0.1f * kScreenWidth) << "steered " << direction;
  }
}

}  // namespace
}  // namespace scenes::testing
