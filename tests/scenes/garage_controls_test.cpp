// The garage's controls pressed on screen as a player presses them: the arrows and swipes
// step the way their captions and the finger say, a tap on the car races nothing, the open
// settings panel takes every tap, and back from a race the garage shows the car just raced.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/ui_text.h"
#include "game/progression/game_play_part.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

std::string Counter() {
  engine::GameObject* counter = engine::GameObject::Find("Canvas/Counter");
  return counter ? counter->GetComponent<engine::UiText>()->text : "(no counter)";
}

// One finger across the car on show, from `fromX` to `toX` (fractions of the screen) at one height.
void Swipe(RaceWorld& game, float fromX, float toX, float y = 0.45f) {
  const auto at = [](float x, float y) { return glm::vec2{x * kScreenWidth, (1.0f - y) * kScreenHeight}; };
  game.input().PushTouchDown(0, at(fromX, y));
  game.Frames(1);
  for (int step = 1; step <= 4; ++step) {
    game.input().PushTouchMove(0, at(fromX + (toX - fromX) * static_cast<float>(step) / 4.0f, y));
    game.Frames(1);
  }
  game.input().PushTouchUp(0, at(toX, y));
  game.Frames(1);
}

TEST(GarageControls, ArrowsAndSwipesStepTheWayTheySayAndATapOnTheCarRacesNothing) {
  RaceWorld game;
  game.BootToGarage();
  const struct {
    const char* what;
    void (*press)(RaceWorld&);
    const char* counter;
  } steps[] = {
      {"> shows the next card", [](RaceWorld& g) { g.TapButton("Canvas/RightButton"); }, "（2 / 6）"},
      {"< shows the previous one", [](RaceWorld& g) { g.TapButton("Canvas/LeftButton"); }, "（1 / 6）"},
      {"< from the first wraps to the last", [](RaceWorld& g) { g.TapButton("Canvas/LeftButton"); }, "（6 / 6）"},
      {"a swipe to the left shows the next card", [](RaceWorld& g) { Swipe(g, 0.7f, 0.3f); }, "（1 / 6）"},
      {"a swipe to the right the previous one", [](RaceWorld& g) { Swipe(g, 0.3f, 0.7f); }, "（6 / 6）"},
      {"a short slide is no swipe", [](RaceWorld& g) { Swipe(g, 0.5f, 0.53f); }, "（6 / 6）"},
      {"a tap on the car", [](RaceWorld& g) { g.Tap(0.5f, 0.45f); }, "（6 / 6）"},
  };
  for (const auto& step : steps) {
    step.press(game);
    game.Frames(1);
    EXPECT_EQ(Counter(), step.counter) << step.what;
    EXPECT_EQ(game.activeScene(), "Garage") << step.what;
  }
}

// The saves know the cars as Car1 to Car6, the names of their cards; the player sees a name
// of each car's own over it.
TEST(GarageControls, EachCardShowsItsCarsOwnNameWhileTheCardKeepsTheSavedOne) {
  RaceWorld game;
  game.BootToGarage();
  std::set<std::string> names;
  for (int card = 1; card <= 6; ++card) {
    const std::string saved = "Car" + std::to_string(card);
    engine::GameObject* shown = engine::GameObject::Find("Turntable/" + saved);
    ASSERT_TRUE(shown && shown->activeSelf()) << saved << " is on show";
    engine::GameObject* tag = engine::GameObject::Find("Turntable/" + saved + "/Tag/Name");
    ASSERT_NE(tag, nullptr) << saved;
    const std::string name = tag->GetComponent<engine::UiText>()->text;
    EXPECT_FALSE(name.empty() || name.rfind("Car", 0) == 0) << saved << " is shown as \"" << name << "\"";
    names.insert(name);
    game.TapButton("Canvas/RightButton");
  }
  EXPECT_EQ(names.size(), 6u) << "no two cars share a name";
}

TEST(GarageControls, TheOpenSettingsPanelTakesEveryTap) {
  RaceWorld game;
  game.BootToGarage();
  game.TapButton("Canvas/SettingsButton");
  engine::GameObject* panel = engine::GameObject::Find("Canvas/Settings");
  ASSERT_TRUE(panel && panel->activeInHierarchy());
  for (const char* behind : {"Canvas/PlayButton", "Canvas/RightButton", "Canvas/SettingsButton"}) {
    game.TapButton(behind);
    game.Frames(1);
    EXPECT_EQ(game.activeScene(), "Garage") << behind;
    EXPECT_EQ(Counter(), "（1 / 6）") << behind;
  }
  game.TapButton("Canvas/Settings/CloseButton");
  EXPECT_FALSE(panel->activeInHierarchy());
  game.TapButton("Canvas/PlayButton");
  EXPECT_EQ(game.activeScene(), "GuideLevel") << "closed, the panel lets the play button be pressed again";
}

TEST(GarageControls, BackFromARaceTheGarageShowsTheCarJustRaced) {
  RaceWorld game;
  game.BootToGarage();
  game.TapButton("Canvas/RightButton");
  game.TapButton("Canvas/RightButton");
  game.TapButton("Canvas/PlayButton");
  ASSERT_EQ(game.activeScene(), "GuideLevel");
  ASSERT_TRUE(game.RunCountdown());
  GamePlayPart::instance->ExitGames();
  game.Frames(2);
  ASSERT_EQ(game.activeScene(), "Garage");
  EXPECT_EQ(Counter(), "（3 / 6）");
  EXPECT_TRUE(engine::GameObject::Find("Turntable/Car3")->activeSelf());
}

}  // namespace
}  // namespace scenes::testing
