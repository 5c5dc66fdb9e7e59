/*
 * Steers the player's car with touches and watches its camera rig, one simulated frame at a time.
 * The fixture wires a car, a rig and an interface button together, then starts the race over the
 * message bus. The tests push input or change fields, step frames and read where the carrier or
 * the camera's pivot ended up.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/math.h"
#include "engine/platform/standard_systems.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "game/feedback/camera_find_player_script.h"
#include "game/framework/dispatcher.h"
#include "game/race/player_controller.h"
#include "tests/support/frame.h"

namespace {

using Korvane::PlayerController;

// The player's car with its camera rig, racing, on a 720 x 1280 screen with a pause button
// in the top right corner.
struct RaceCarCameraTest : ::testing::Test {
  void SetUp() override {
    engine::InstallStandardSystems(world);
    engine::Input& input = engine::CurrentInput();
    input.SetScreenSize(720, 1280);
    world.AddSystem(std::make_unique<engine::UiEventSystem>(world))->SetInput(&input);
    MakePauseButton();

    root = world.CreateGameObject("Player");
    // The root stays inactive until horizontalAni and Cam are set, so the controller does not
    // start up half wired. GameStart is sent after that, once the controller is active to hear it.
    root->SetActive(false);
    carrier = world.CreateGameObject("Horizontal", &root->transform());
    car = root->AddComponent<PlayerController>();
    car->horizontalAni = &carrier->transform();
    rig = world.CreateGameObject("Cam");
    pivot = world.CreateGameObject("Ani", &rig->transform());
    world.CreateGameObject("Main Camera", &pivot->transform());
    car->Cam = rig;
    root->SetActive(true);
    Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameStart);
    world.Frame(kFrame);
  }

  void MakePauseButton() {
    engine::GameObject* canvas = world.CreateGameObject("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetScreenSize({720, 1280});
    engine::GameObject* button = world.CreateGameObject("Pause", &canvas->transform());
    auto* rect = button->AddComponent<engine::UiRect>();
    rect->SetAnchors({1, 1}, {1, 1});
    rect->pivot = {1, 1};
    rect->sizeDelta = {200, 200};  // pixels 520..720 across, 1080..1280 up
    button->AddComponent<engine::UiImage>();
  }
  // Each step of the touch gets a frame of its own, so the press is seen before the move. The
  // result is the carrier's position, not the distance of this drag, so a second call starts from
  // wherever the first one left it.
  float DragFrom(glm::vec2 start) {
    engine::CurrentInput().PushTouchDown(0, start);
    world.Frame(kFrame);
    engine::CurrentInput().PushTouchMove(0, start + glm::vec2(18, 0));
    world.Frame(kFrame);
    engine::CurrentInput().PushTouchUp(0, start + glm::vec2(18, 0));
    world.Frame(kFrame);
    return carrier->transform().localPosition().x;
  }

  engine::World world;
  engine::GameObject* root = nullptr;
  engine::GameObject* carrier = nullptr;
  engine::GameObject* rig = nullptr;
  engine::GameObject* pivot = nullptr;
  PlayerController* car = nullptr;
};

TEST_F(RaceCarCameraTest, AFingerOnTheInterfaceDoesNotSteer) {
  EXPECT_EQ(DragFrom({600, 1200}), 0.0f) << "pressed on the pause button";
  EXPECT_NEAR(DragFrom({300, 300}), 0.8f, 1e-4f) << "pressed on the road";
}

TEST_F(RaceCarCameraTest, OrbitModeSwitchesTheChaseCameraOnAndCirclesTheCarAfterItsWait) {
  // The chase camera is switched off before the rig becomes active again, so finding it enabled
  // later is the controller's doing.
  rig->SetActive(false);
  auto* chase = rig->AddComponent<CameraFindPlayerScript>();
  chase->SetEnabled(false);
  rig->SetActive(true);
  pivot->transform().SetPosition({0, 1, -10});
  car->is_camMove = true;
  world.Frame(kFrame);
  EXPECT_TRUE(chase->enabled());
  EXPECT_EQ(pivot->transform().position(), engine::Vector3(0, 1, -10)) << "still waiting";
  for (int frame = 0; frame < 60; ++frame) world.Frame(kFrame);
  ASSERT_LE(car->WaitTime, 0.0f);
  const engine::Vector3 before = pivot->transform().position();
  // Half a second at 20 degrees a second gives 10 degrees. The angle is measured with y set to 0,
  // as the height shared by both points would make it come out smaller.
  for (int frame = 0; frame < 30; ++frame) world.Frame(kFrame);
  const engine::Vector3 after = pivot->transform().position();
  EXPECT_NEAR(glm::length(glm::vec2(after.x, after.z)), 10.0f, 1e-3f) << "it circles the car's carrier";
  EXPECT_NEAR(after.y, 1.0f, 1e-5f);
  const float turned = engine::Angle(glm::vec3(before.x, 0, before.z), glm::vec3(after.x, 0, after.z));
  EXPECT_NEAR(turned, 10.0f, 0.05f) << "20 degrees a second";
}

}  // namespace
