// The first race's steering hint, as a new player meets it: a finger sliding to and fro over
// "Drag to steer" from the start of the guide race until the first sideways drag, and gone
// at the finish if the player never steers; a guide already won, or any other race, has none.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/prefs.h"
#include "scenes/race/steering_hint.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

engine::GameObject* Hint() {
  engine::GameObject* canvas = engine::GameObject::Find("SteeringHintCanvas");
  engine::Transform* hint = canvas ? canvas->transform().Find("SteeringHint") : nullptr;
  return hint ? hint->gameObject() : nullptr;
}

float FingerX() {
  const engine::Transform* finger = Hint()->transform().Find("Finger");
  return finger->gameObject()->GetComponent<engine::UiRect>()->anchoredPosition.x;
}

TEST(SteeringHint, SlidesFromTheStartOfTheGuideRaceUntilTheFirstSidewaysDrag) {
  RaceWorld race;
  race.OpenClearRace("GuideLevel");
  ASSERT_NE(Hint(), nullptr);
  EXPECT_FALSE(Hint()->activeInHierarchy()) << "not over the countdown";
  ASSERT_TRUE(race.RunCountdown());
  race.Frames(1);
  ASSERT_TRUE(Hint()->activeInHierarchy());
  float least = FingerX(), most = FingerX();
  for (int frame = 0; frame < 2 * 60; ++frame) {
    race.Frames(1);
    least = std::min(least, FingerX());
    most = std::max(most, FingerX());
  }
  EXPECT_LT(least, -80.0f) << "the finger slides to the left";
  EXPECT_GT(most, 80.0f) << "and to the right";

  // A finger held still, or one that only slides up the screen, has not steered yet.
  glm::vec2 finger{0.5f * kScreenWidth, 0.3f * kScreenHeight};
  race.input().PushTouchDown(0, finger);
  for (int frame = 0; frame < 10; ++frame) {
    finger.y += 5.0f;
    race.input().PushTouchMove(0, finger);
    race.Frames(1);
  }
  EXPECT_TRUE(Hint()->activeInHierarchy());
  finger.x += 6.0f;
  race.input().PushTouchMove(0, finger);
  race.Frames(1);
  EXPECT_FALSE(Hint()->activeInHierarchy()) << "gone at the first steer";
  race.input().PushTouchUp(0, finger);
  race.Frames(120);
  EXPECT_FALSE(Hint()->activeInHierarchy()) << "and does not come back";
}

TEST(SteeringHint, GoesAtTheFinishOfARaceNeverSteered) {
  RaceWorld race;
  race.OpenClearRace("GuideLevel");
  race.WinRace();
  race.Frames(1);
  EXPECT_FALSE(Hint()->activeInHierarchy()) << "not over the win panel";
}

TEST(SteeringHint, NoneOnceTheGuideIsWonNorInTheOtherRaces) {
  {
    RaceWorld race;
    engine::Prefs::SetInt("GuideLevel", 1);
    race.Open("GuideLevel");
    ASSERT_TRUE(race.RunCountdown());
    EXPECT_EQ(Hint(), nullptr) << "a guide level already won";
  }
  for (const char* level : {"Level1", "Level2", "Level3"}) {
    RaceWorld race;
    race.Open(level);
    EXPECT_EQ(race.world.FindObjectOfType<SteeringHint>(), nullptr) << level;
  }
}

}  // namespace
}  // namespace scenes::testing
