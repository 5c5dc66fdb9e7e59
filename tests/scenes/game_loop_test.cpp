// The loop a player lives in, pressed on screen as a player presses it: boot, the garage,
// a won race and its pay, back to the garage, a car bought and put on show, the next race built
// with it; then the program started again on the same saves, and sound and vibration
// switched off in the settings staying off. What happens is read from the event log.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/core/event_log.h"
#include "engine/store/prefs.h"
#include "engine/ui/ui_text.h"
#include "game/feedback/music_controller.h"
#include "game/progression/car_info.h"
#include "game/progression/money_text.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

constexpr float kSecondCarPrice = 300.0f;

// The event log of the world current when it is made, kept as lines while it lives.
struct EventLines {
  EventLines() {
    engine::EventLog::SetSink([this](const std::string& line) { lines.push_back(line); });
  }
  ~EventLines() { engine::EventLog::ClearSink(); }
  EventLines(const EventLines&) = delete;
  EventLines& operator=(const EventLines&) = delete;

  // The values of `field` in the events of `type`, in order ("scene" and "name" give the scenes).
  std::vector<std::string> Values(const std::string& type, const std::string& field) const {
    std::vector<std::string> values;
    const std::string typeMark = "\"type\":\"" + type + "\"";
    const std::string fieldMark = "\"" + field + "\":\"";
    for (const std::string& line : lines) {
      if (line.find(typeMark) == std::string::npos) continue;
      const size_t at = line.find(fieldMark);
      if (at == std::string::npos) continue;
      const size_t begin = at + fieldMark.size();
      values.push_back(line.substr(begin, line.find('"', begin) - begin));
    }
    return values;
  }
  bool Has(const std::string& type, const std::string& field, const std::string& value) const {
    const std::vector<std::string> values = Values(type, field);
    return std::find(values.begin(), values.end(), value) != values.end();
  }

  std::vector<std::string> lines;
};

// The body the player's car was built with is a copy of the chosen car.
bool BuiltWith(RaceWorld& game, const std::string& car) {
  const Korvane::PlayerController* player = game.player();
  return player && player->arms && player->arms->gameObject()->name().rfind(car, 0) == 0;
}

std::string ShownMoney() {
  engine::GameObject* money = engine::GameObject::Find("Canvas/TopBar/Purse/Money");
  return money ? money->GetComponent<engine::UiText>()->text : "(no money shown)";
}

// Presses the garage's race button, wins the race it opens and goes back with the win panel.
void RaceAndWin(RaceWorld& game) {
  game.TapButton("Canvas/PlayButton");
  game.ClearTheRoad();
  game.TurnOffContact();
  game.WinRace();
  game.Frames(30);
  game.TapButton("Canvas/WinPanel/Exit");
  ASSERT_EQ(game.activeScene(), "Garage");
  game.Frames(1);
}

// The loudest sample the mixer gives over the next few milliseconds.
float Loudness(RaceWorld& game) {
  std::vector<float> out(2 * 512);
  game.world.GetSystem<engine::AudioSystem>()->mixer().Render(out.data(), 512);
  float peak = 0;
  for (float sample : out) peak = std::max(peak, std::abs(sample));
  return peak;
}

TEST(GameLoop, WinsPayForACarThatTheNextRaceIsBuiltWithAndAllOfItSurvivesARestart) {
  const engine::testing::TempFolder saves;
  {
    RaceWorld game(saves.path());
    EventLines log;
    game.BootToGarage();
    EXPECT_EQ(ShownMoney(), "0");
    while (engine::Prefs::GetFloat("Money", 0.0f) < kSecondCarPrice && log.Values("scene", "name").size() < 12)
      RaceAndWin(game);
    const float won = engine::Prefs::GetFloat("Money", 0.0f);
    ASSERT_GE(won, kSecondCarPrice);
    EXPECT_EQ(ShownMoney(), MoneyText(won)) << "the garage shows the stored money";
    const std::vector<std::string> scenes = log.Values("scene", "name");
    EXPECT_EQ(std::vector<std::string>(scenes.begin(), scenes.begin() + 4),
              (std::vector<std::string>{"Boot", "Garage", "GuideLevel", "Garage"}));

    game.TapButton("Canvas/RightButton");
    EXPECT_EQ(engine::GameObject::Find("Canvas/Counter")->GetComponent<engine::UiText>()->text, "（2 / 6）");
    game.TapButton("Canvas/ButtonPanel/UnLock/BuyButton");
    EXPECT_EQ(engine::Prefs::GetFloat("Money", 0.0f), won - kSecondCarPrice);
    EXPECT_EQ(ShownMoney(), MoneyText(won - kSecondCarPrice));
    EXPECT_EQ(engine::Prefs::GetString("UnlockCar"), "Car1,Car2");
    game.TapButton("Canvas/PlayButton");
    EXPECT_TRUE(BuiltWith(game, "Car2")) << "the race is built with the bought car";

    for (const char* clip : {"garage_music", "race_music", "click", "countdown", "go", "win", "praise_win"})
      EXPECT_TRUE(log.Has("sound", "clip", clip)) << clip;
  }

  RaceWorld again(saves.path(), 7);
  again.BootToGarage();
  const float left = engine::Prefs::GetFloat("Money", 0.0f);
  EXPECT_EQ(ShownMoney(), MoneyText(left));
  again.TapButton("Canvas/RightButton");
  EXPECT_TRUE(engine::GameObject::Find("Turntable/Car2")->GetComponent<CarInfo>()->UnLock);
  const engine::GameObject* owned = engine::GameObject::Find("Canvas/ButtonPanel/Play");
  EXPECT_TRUE(owned && owned->activeInHierarchy()) << "Car2 is ours";
  const std::string next = "Level" + std::to_string(engine::Prefs::GetInt("GameLevel", 1));
  again.TapButton("Canvas/PlayButton");
  EXPECT_EQ(again.activeScene(), next);
  EXPECT_TRUE(BuiltWith(again, "Car2"));
}

TEST(GameLoop, SoundAndVibrationSwitchedOffInTheSettingsStayOffAfterARestart) {
  const engine::testing::TempFolder saves;
  {
    RaceWorld game(saves.path());
    EventLines log;
    game.BootToGarage();
    EXPECT_GT(Loudness(game), 0.0f) << "the garage music plays";
    game.TapButton("Canvas/SettingsButton");
    game.TapButton("Canvas/Settings/SoundButton");
    EXPECT_EQ(engine::Prefs::GetInt("SoundState", 0), 1);
    EXPECT_TRUE(log.Has("message", "name", "SoundOff"));
    EXPECT_EQ(Loudness(game), 0.0f);
    game.TapButton("Canvas/Settings/VibrationButton");
    EXPECT_TRUE(log.Has("message", "name", "DouDongOff"));
  }
  RaceWorld again(saves.path(), 3);
  again.BootToGarage();
  EXPECT_TRUE(MusicController::Instance()->audiosource->mute);
  EXPECT_EQ(engine::Prefs::GetInt("DoudongState", 0), 1);
  EXPECT_EQ(Loudness(again), 0.0f) << "the stored switch mutes the next run from its start";
  again.TapButton("Canvas/SettingsButton");
  again.TapButton("Canvas/Settings/SoundButton");
  EXPECT_EQ(engine::Prefs::GetInt("SoundState", 1), 0);
  EXPECT_GT(Loudness(again), 0.0f);
}

}  // namespace
}  // namespace scenes::testing
