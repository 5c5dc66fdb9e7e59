// The recording scene: opened from the garage's recording switch, its opening (the studio
// camera's fly-in, the car's drop, the music fading up) and each capture aid answering the
// control a recording session uses: the pointer, the keys and the thumb stick.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source_component.h"
#include "engine/math/rotation.h"
#include "engine/ui/ui_rect.h"
#include "game/capture/movie_finger_ctrl.h"
#include "game/capture/player_ctrl.h"
#include "game/feedback/music_controller.h"
#include "scenes/capture/studio_set.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

constexpr float kNear = 1e-3f;

engine::GameObject* Find(const char* path) {
  engine::GameObject* found = engine::GameObject::Find(path);
  EXPECT_NE(found, nullptr) << path;
  return found;
}

float MusicVolume() {
  MusicController* music = MusicController::Instance();
  return music && music->audiosource ? music->audiosource->volume : -1.0f;
}

TEST(LuPing, TheGaragesRecordingSwitchRacesInTheRecordingScene) {
  RaceWorld game;
  game.world.AddScene(90, "RecordingGarage", BuildRecordingGarage);
  game.Open("RecordingGarage");
  ASSERT_TRUE(game.FramesUntil([&] { return engine::GameObject::Find("Canvas/PlayButton") != nullptr; }, 60));
  game.TapButton("Canvas/PlayButton");
  ASSERT_TRUE(game.FramesUntil([&] { return game.activeScene() == "LuPing"; }, 60));
  // A race as in the game: the countdown runs out and the player's car sets off.
  ASSERT_TRUE(game.RunCountdown());
  ASSERT_NE(game.player(), nullptr);
}

TEST(LuPing, OpensWithTheStudioFlyInTheCarsDropAndTheMusicFadingUp) {
  RaceWorld game;
  game.Open("LuPing");
  ASSERT_TRUE(game.FramesUntil([] { return engine::GameObject::Find("StudioCamera") != nullptr; }, 60));
  game.Frames(2);
  engine::Transform& camera = Find("StudioCamera")->transform();
  engine::Transform& turntable = Find("Studio/Turntable")->transform();
  engine::GameObject* car = turntable.GetChild(0)->gameObject();
  const engine::Vector3 seat = turntable.position() + kStudioSeat;
  EXPECT_GT(glm::distance(camera.position(), seat), 10.0f) << "the camera starts far off";
  EXPECT_FALSE(car->activeSelf()) << "the car waits out of sight";
  EXPECT_LT(MusicVolume(), 0.05f) << "the take starts silent";

  game.Frames(90);  // 1.5 s: halfway through the fade, the camera on its way
  EXPECT_GT(MusicVolume(), 0.1f);
  EXPECT_LT(MusicVolume(), 0.2f);
  EXPECT_GT(glm::distance(camera.position(), seat), 1.0f);

  game.Frames(4 * 60);
  EXPECT_LT(glm::distance(camera.position(), seat), kNear);
  const engine::Vector3 towards = glm::normalize(turntable.position() + kStudioLookAt - camera.position());
  EXPECT_GT(glm::dot(camera.forward(), towards), 0.9999f) << "it settles looking at the turntable";
  EXPECT_TRUE(car->activeSelf());
  EXPECT_NEAR(car->transform().localPosition().y, 0.0f, kNear) << "the car sits on the turntable";
  EXPECT_NEAR(car->transform().localScale().x, 0.8f, kNear);
  EXPECT_FLOAT_EQ(MusicVolume(), MusicController::kMusicVolume);
  EXPECT_TRUE(Find("Studio/Hand")->GetComponent<engine::Animator>()->IsInState("ThumbUp"))
      << "the hand greets the car";
}

class LuPingAids : public ::testing::Test {
 protected:
  LuPingAids() {
    game.Open("LuPing");
    game.FramesUntil([] { return engine::GameObject::Find("CornerCanvas/Joystick") != nullptr; }, 60);
    game.Frames(5 * 60);  // the opening is over
  }
  // A screen point in pixels, from the bottom left, of the middle of this interface object.
  static glm::vec2 Middle(const char* path) {
    const glm::vec4 rect = Find(path)->GetComponent<engine::UiRect>()->GetWorldRect();
    return {rect.x + 0.5f * rect.z, rect.y + 0.5f * rect.w};
  }
  RaceWorld game;
};

TEST_F(LuPingAids, TheFingerSitsUnderThePointerWhileTheRoadIsDragged) {
  auto* finger = Find("FingerCanvas")->GetComponent<MovieFingerCtrl>();
  ASSERT_TRUE(finger->relaxText);
  const glm::vec2 end = game.Drag(6.0f, 20);
  EXPECT_TRUE(finger->holding());
  // The hand's fingertip is its pivot, placed on the pointer (from the screen's middle, which
  // is the canvas's own at the reference size).
  const glm::vec2 onCanvas = end - 0.5f * glm::vec2(kScreenWidth, kScreenHeight);
  const glm::vec2 placed = Find("FingerCanvas/Finger")->GetComponent<engine::UiRect>()->anchoredPosition;
  EXPECT_NEAR(placed.x, onCanvas.x, 0.5f);
  EXPECT_NEAR(placed.y, onCanvas.y, 0.5f);
  EXPECT_FALSE(finger->relaxText->activeSelf());
  game.input().PushTouchUp(0, end);
  game.Frames(2);
  EXPECT_TRUE(finger->relaxText->activeSelf()) << "the caption comes up on release";
}

TEST_F(LuPingAids, TheKeysPoseTheHand) {
  auto* hand = Find("Studio/Hand")->GetComponent<engine::Animator>();
  engine::Transform& index = *Find("Studio/Hand/Wrist/Palm/Index")->transform().Find("J2");
  const engine::Quaternion curled = index.localRotation();
  game.input().PushKey("S", true);  // the hand spread open, from the opening's thumbs up
  game.Frames(1);
  game.input().PushKey("S", false);
  game.Frames(30);
  EXPECT_TRUE(hand->IsInState("Spread"));
  EXPECT_LT(glm::abs(glm::dot(index.localRotation(), curled)), 0.9f) << "the index finger straightens";
}

TEST_F(LuPingAids, TheThumbStickWalksTheFigureIntoTheGoldAndTheTurntableKeepsTurning) {
  auto* walker = game.world.FindObjectOfType<PlayerCtrl>();
  ASSERT_NE(walker, nullptr);
  engine::Transform& figure = walker->transform();
  // A gold bar a step in front of the figure, as the thumb stick points it.
  engine::GameObject* gold = engine::GameObject::FindWithTag("gold");
  ASSERT_NE(gold, nullptr);
  gold->transform().SetPosition(figure.position() + engine::Vector3(0.0f, -0.5f, 1.5f));
  engine::Transform& turntable = Find("Studio/Turntable")->transform();
  const engine::Quaternion turned = turntable.rotation();

  const glm::vec2 stick = Middle("CornerCanvas/Joystick");
  game.input().PushTouchDown(0, stick);
  game.Frames(1);
  game.input().PushTouchMove(0, stick + glm::vec2(0.0f, 80.0f));
  const engine::Vector3 from = figure.position();
  game.Frames(60);
  EXPECT_TRUE(walker->moving());
  EXPECT_NEAR(figure.position().y, from.y, 0.05f) << "it walks on the yard's ground";
  EXPECT_GT(figure.position().z - from.z, 1.5f) << "a second at full push walks about movespeed";
  EXPECT_FALSE(gold->activeSelf()) << "the gold it walked into is gone";
  game.input().PushTouchUp(0, stick + glm::vec2(0.0f, 80.0f));
  game.Frames(2);
  EXPECT_FALSE(walker->moving());
  EXPECT_LT(glm::abs(glm::dot(turntable.rotation(), turned)), 0.99f);
}

}  // namespace
}  // namespace scenes::testing
