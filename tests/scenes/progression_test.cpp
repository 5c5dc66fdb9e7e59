// A player's road through the game from boot: the garage opens the guide level until it is
// won once, then the levels in the order 1, 2, 3, 1, whichever panel buttons lead there; what
// is won is stored, and survives the program being started again on the same save folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "game/progression/game_play_part.h"
#include "game/progression/ui_event.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

using Korvane::MessageType;

// Presses the garage's play and returns the race scene it opened.
std::string PlayFromGarage(RaceWorld& race) {
  UIEvent* garage = race.world.FindObjectOfType<UIEvent>();
  if (!garage) return "(no garage)";
  garage->PlayGame();
  race.Frames(1);
  race.ClearTheRoad();
  race.TurnOffContact();
  return race.activeScene();
}

// Wins the race on screen and goes back to the garage, as the win panel's button does.
void WinAndLeave(RaceWorld& race) {
  race.WinRace();
  GamePlayPart::instance->ExitGames();
  race.Frames(1);
}

TEST(Progression, TheGuideIsPlayedUntilWonThenTheLevelsGoOneTwoThreeOne) {
  RaceWorld race;
  race.OpenFromBoot("Garage");
  ASSERT_EQ(PlayFromGarage(race), "GuideLevel");
  ASSERT_TRUE(race.RunCountdown());
  Korvane::Dispatcher::Instance().SendMessage(MessageType::GameLose);  // off the road
  GamePlayPart::instance->ExitGames();
  race.Frames(1);
  EXPECT_EQ(PlayFromGarage(race), "GuideLevel") << "a lost guide level is played again";

  std::vector<std::string> opened;
  WinAndLeave(race);
  for (int count = 0; count < 4; ++count) {
    opened.push_back(PlayFromGarage(race));
    WinAndLeave(race);
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"Level1", "Level2", "Level3", "Level1"}));
  EXPECT_EQ(engine::Prefs::GetInt("GuideLevel", 0), 1);
  EXPECT_EQ(engine::Prefs::GetInt("GameLevel", 0), 2);
  EXPECT_EQ(engine::Prefs::GetFloat("Money", 0.0f), 5 * 200.0f) << "five wins in first place";
}

// The race just opened, run clear of things on the road and of contact with the rivals.
std::string Opened(RaceWorld& race) {
  race.Frames(1);
  race.ClearTheRoad();
  race.TurnOffContact();
  return race.activeScene();
}

bool BuiltWith(const RaceWorld& race, const std::string& car) {
  const Korvane::PlayerController* player = race.player();
  return player && player->arms && player->arms->gameObject()->name().rfind(car, 0) == 0;
}

TEST(Progression, WhicheverPanelButtonsArePressedTheLevelsComeInOrderAndEachWinPaysOnce) {
  RaceWorld race;
  race.OpenFromBoot("Garage");
  race.Frames(1);
  race.TapButton("Canvas/RightButton");
  race.TapButton("Canvas/RightButton");
  race.TapButton("Canvas/PlayButton");
  std::vector<std::string> raced{Opened(race)};
  const auto lose = [&] {
    ASSERT_TRUE(race.RunCountdown());
    Korvane::Dispatcher::Instance().SendMessage(MessageType::GameLose);  // off the road
    race.Frames(2);
  };
  const auto win = [&] {
    race.WinRace();
    race.Frames(2);
    EXPECT_EQ(engine::GameObject::Find("Canvas/WinPanel/Restart"), nullptr) << "no replay of a race already paid";
  };
  const auto press = [&](const std::string& button) {
    race.TapButton(button);
    if (race.activeScene() == "Garage") {
      race.Frames(1);
      race.TapButton("Canvas/PlayButton");
    }
    raced.push_back(Opened(race));
    EXPECT_TRUE(BuiltWith(race, "Car3")) << "the car raced before, in " << raced.back();
  };
  lose();
  press("Canvas/LosePanel/Restart");
  win();
  press("Canvas/WinPanel/Continue");
  win();
  press("Canvas/WinPanel/Exit");
  lose();
  press("Canvas/LosePanel/Exit");
  win();
  press("Canvas/WinPanel/Continue");
  win();
  press("Canvas/WinPanel/Continue");
  EXPECT_EQ(raced, (std::vector<std::string>{"GuideLevel", "GuideLevel", "Level1", "Level2", "Level2", "Level3",
                                             "Level1"}));
  EXPECT_EQ(engine::Prefs::GetInt("GuideLevel", 0), 1);
  EXPECT_EQ(engine::Prefs::GetInt("GameLevel", 0), 1);
  EXPECT_EQ(engine::Prefs::GetFloat("Money", 0.0f), 4 * 200.0f) << "four wins in first place";
}

TEST(Progression, WhatIsWonSurvivesStartingAgainOnTheSameSaves) {
  const engine::testing::TempFolder saves;
  {
    RaceWorld race(saves.path());
    race.OpenFromBoot("Garage");
    ASSERT_EQ(PlayFromGarage(race), "GuideLevel");
    WinAndLeave(race);
    ASSERT_EQ(PlayFromGarage(race), "Level1");
    WinAndLeave(race);
  }
  RaceWorld again(saves.path(), 7);
  again.OpenFromBoot("Garage");
  const Data* data = Data::instancce.get();
  ASSERT_NE(data, nullptr);
  EXPECT_FALSE(data->isGuideLevel);
  EXPECT_EQ(data->unLockLevel, 2);
  EXPECT_EQ(data->Money, 400.0f);
  EXPECT_EQ(PlayFromGarage(again), "Level2");
}

}  // namespace
}  // namespace scenes::testing
