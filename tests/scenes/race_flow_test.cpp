// Races from start to finish through the real scenes: laps at the finish line, the reward
// for the place, the stored level, and the panels' buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/event_log.h"
#include "engine/store/prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "game/progression/data.h"
#include "game/progression/game_play_part.h"
#include "game/race/ai_car.h"
#include "game/race/speed_controller.h"
#include "tests/scenes/race_world.h"
#include "tests/support/heap_in_use.h"

#include <nlohmann/json.hpp>

namespace scenes::testing {
namespace {

using Korvane::MessageType;

// What a reload may keep beyond the one before: the allocator's own rounding and caches.
constexpr size_t kHeapSlack = 64 * 1024;

// A panel that is missing or hidden yields "(not shown)", so a comparison fails with a readable
// value instead of a null dereference. An object that is found must carry a UiText.
std::string PanelText(const char* path) {
  engine::GameObject* text = engine::GameObject::Find(path);
  return text ? text->GetComponent<engine::UiText>()->text : "(not shown)";
}

TEST(RaceFlow, LapsCountAtTheFinishLineAndTheLastOneWinsTheRace) {
  RaceWorld race;
  race.OpenClearRace("Level1");
  ASSERT_TRUE(race.RunCountdown());
  PathFollower* player = race.playerFollower();
  const int laps = GamePlayPart::instance->targetRing;
  ASSERT_EQ(laps, 2);
  race.HurryPlayer(60.0f);

  std::vector<int> passes;  // the player's passes, each time one is counted
  // The lambda appends only when the count differs from the last entry, so frames without a
  // crossing add nothing. It records before it looks for the win, so the winning pass is in the
  // list when the wait ends.
  ASSERT_TRUE(race.FramesUntil(
      [&] {
        if (passes.empty() || passes.back() != player->passTimes) passes.push_back(player->passTimes);
        return race.Count(MessageType::GameWin) > 0;
      },
      60 * 60));
  // The count is 0 on the grid and 1 once the start line is crossed; passes 2 and 3 close the two
  // laps, so the race is won at targetRing + 1.
  EXPECT_EQ(passes, (std::vector<int>{0, 1, 2, 3})) << "the start, then one pass per lap";
  EXPECT_LT(*race.FirstFrameSinceLoad(MessageType::StartSlider), *race.FirstFrameSinceLoad(MessageType::GameWin));
  EXPECT_TRUE(player->isEnd);
  EXPECT_EQ(race.Count(MessageType::GameWin), 1);
  EXPECT_NE(engine::GameObject::Find("Canvas/WinPanel"), nullptr);
}

// Level3 runs the loop backwards: the progress bar still starts from nothing at the line
// and fills as the player drives on.
TEST(RaceFlow, TheReverseRacesProgressBarFillsFromTheStartLine) {
  RaceWorld race;
  race.OpenClearRace("Level3");
  ASSERT_TRUE(race.RunCountdown());
  race.HurryPlayer(60.0f);
  ASSERT_TRUE(race.FramesUntil([&] { return race.FirstFrameSinceLoad(MessageType::StartSlider).has_value(); }, 20 * 60));
  auto* bar = engine::GameObject::Find("Canvas/GamingPanel/Slider")->GetComponent<engine::UiSlider>();
  race.Frames(2);
  const float atTheLine = bar->value;
  race.Frames(120);
  const float later = bar->value;
  // A bar that read the reversed loop the wrong way round would stand near full here and fail the
  // first check. The gain of more than 0.02 rules out a stuck bar, the limit of 0.5 one that
  // jumps.
  EXPECT_LT(atTheLine, 0.05f) << "only the way from the grid to the line is behind the player";
  EXPECT_GT(later, atTheLine + 0.02f) << "two seconds at speed fill the bar a little";
  EXPECT_LT(later, 0.5f);
}

struct PlaceCase {
  int place;
  float reward;
  const char* moneyText;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const PlaceCase& c, std::ostream* out) { *out << "place " << c.place; }

class WonRace : public ::testing::TestWithParam<PlaceCase> {};

// Rivals let out of pace control and sent off fast finish ahead of the player, one place
// each; the event log names the car raced and each finisher's place and time.
TEST_P(WonRace, PaysTheRewardForThePlaceOnceAndAdvancesTheLevel) {
  const PlaceCase& expected = GetParam();
  std::vector<nlohmann::json> events;
  RaceWorld race;
  engine::EventLog::SetSink([&](const std::string& line) { events.push_back(nlohmann::json::parse(line)); });
  engine::Prefs::SetInt("GuideLevel", 1);
  race.OpenClearRace("Level1");
  ASSERT_TRUE(race.RunCountdown());
  auto* pace = race.player()->GetComponent<SpeedController>();
  std::vector<AICar*> rivals = race.world.FindObjectsOfType<AICar>();
  ASSERT_GE(rivals.size(), 5u);
  for (int ahead = 0; ahead < expected.place - 1; ++ahead) {
    PathFollower* rival = rivals[static_cast<size_t>(ahead)]->GetComponent<PathFollower>();
    std::erase_if(pace->aiCarPathFollow, [&](const auto& follower) { return follower.get() == rival; });
    rival->initialSpeed = 90.0f;
  }
  race.HurryPlayer(30.0f);
  ASSERT_TRUE(race.FramesUntil([&] { return race.Count(MessageType::GameWin) > 0; }, 90 * 60))
      << "lost: " << race.Count(MessageType::GameLose) << ", passes: " << race.playerFollower()->passTimes
      << ", distance: " << race.playerFollower()->distanceTravelled << ", speed " << race.playerFollower()->speed;

  EXPECT_EQ(race.player()->rankingNum, expected.place);
  EXPECT_EQ(PanelText("Canvas/WinPanel/Rank/Value"), std::to_string(expected.place));
  EXPECT_EQ(PanelText("Canvas/WinPanel/Money/Value"), expected.moneyText);
  EXPECT_EQ(engine::Prefs::GetFloat("Money", 0.0f), expected.reward);
  EXPECT_EQ(engine::Prefs::GetInt("GameLevel", 0), 2);

  race.Frames(600);  // whatever else crosses the line, or is sent, the race paid once
  EXPECT_EQ(engine::Prefs::GetFloat("Money", 0.0f), expected.reward);
  EXPECT_EQ(engine::Prefs::GetInt("GameLevel", 0), 2);

  std::vector<std::string> built;
  std::vector<nlohmann::json> finishes;
  for (const auto& event : events) {
    if (event["type"] == "race") built.push_back(event["car"]);
    if (event["type"] == "finish") finishes.push_back(event);
  }
  EXPECT_EQ(built, std::vector<std::string>{"Car1"});
  ASSERT_EQ(finishes.size(), static_cast<size_t>(expected.place)) << "the rivals ahead, then the player";
  double before = 0.0;
  for (size_t i = 0; i < finishes.size(); ++i) {
    const bool last = i + 1 == finishes.size();
    EXPECT_EQ(finishes[i]["place"], static_cast<int>(i) + 1);
    EXPECT_EQ(finishes[i]["player"], last);
    const std::string car = finishes[i]["car"];
    if (last) EXPECT_EQ(car, "Game_Part/Player");
    else EXPECT_TRUE(car.rfind("Rival", 0) == 0 && car.size() > 4 && car.substr(car.size() - 4) == "/Car") << car;
    const double time = finishes[i]["time"];
    EXPECT_GE(time, before);
    EXPECT_LT(time, finishes[i]["t"].get<double>() - 5.0) << "counted from the end of the countdown";
    before = time;
  }
}

INSTANTIATE_TEST_SUITE_P(Places, WonRace,
                         ::testing::Values(PlaceCase{1, 200.0f, "200"}, PlaceCase{2, 180.0f, "180"},
                                           PlaceCase{3, 130.0f, "130"}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) {
                           // GoogleTest needs a different name for each case, made of letters and
                           // digits; the place gives "Place1", "Place2" and "Place3".
                           return "Place" + std::to_string(info.param.place);
                         });

TEST(RaceFlow, ALostRaceChangesNothingStoredAndExitOpensTheGarage) {
  RaceWorld race;
  race.Open("Level2");
  ASSERT_TRUE(race.RunCountdown());
  race.Frames(60);
  Korvane::Dispatcher::Instance().SendMessage(MessageType::GameLose);  // as the fall off the road sends it
  race.Frames(2);
  ASSERT_NE(engine::GameObject::Find("Canvas/LosePanel"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Canvas/WinPanel"), nullptr);
  // HasKey is asked rather than a value with a default, because it also catches a key that was
  // written with 0.
  EXPECT_FALSE(engine::Prefs::HasKey("Money"));
  EXPECT_FALSE(engine::Prefs::HasKey("GameLevel"));

  race.TapButton("Canvas/LosePanel/Exit");
  race.Frames(1);
  EXPECT_EQ(race.world.activeScene().buildIndex(), 1);
}

// A hundred restarts in every run; RACER_RELOADS sets another number for the long run
// under the sanitizers (docs/architecture.md).
int Reloads() {
  const char* asked = std::getenv("RACER_RELOADS");
  return asked ? std::max(3, std::atoi(asked)) : 100;
}

TEST(RaceFlow, RestartReloadsTheRaceWithNothingLeftBehind) {
  RaceWorld race;
  race.Open("Level1");
  ASSERT_TRUE(race.RunCountdown());
  struct Counts {
    size_t listeners, timers, tweens, objects, heapBytes;
  };
  const auto restart = [&race] {
    GamePlayPart::instance->RestartGame();
    race.Frames(90);  // into the rivals show: timers and tweens running
    // The test's own records of messages and scenes would otherwise grow with every reload.
    race.sent.clear();
    race.loadedScenes.clear();
    return Counts{Korvane::Dispatcher::Instance().TotalListenerCount(), TimeMgr::Count(),
                  engine::Tweens::TotalPlaying(), race.world.objects().size(), HeapBytesInUse()};
  };
  // The first few reloads fill caches and pools that later ones reuse.
  for (int reload = 0; reload < 2; ++reload) restart();
  const Counts first = restart();
  for (int reload = 3; reload < Reloads() - 1; ++reload) restart();
  const Counts last = restart();
  EXPECT_EQ(last.listeners, first.listeners);
  EXPECT_EQ(last.timers, first.timers);
  EXPECT_EQ(last.tweens, first.tweens);
  EXPECT_EQ(last.objects, first.objects);
  EXPECT_LT(last.heapBytes, first.heapBytes + kHeapSlack) << "grew from " << first.heapBytes;
  EXPECT_EQ(race.activeScene(), "Level1");
  EXPECT_TRUE(race.RunCountdown()) << "the last reload still counts down and starts";
}

TEST(RaceFlow, AGameEndedMidRaceLeavesNoListenerTimerOrStoreForTheNext) {
  const size_t before = Korvane::Dispatcher::Instance().TotalListenerCount();
  {
    RaceWorld race;
    race.OpenFromBoot("Level1");
    race.Frames(90);  // into the rivals show: timers running
    ASSERT_GT(Korvane::Dispatcher::Instance().TotalListenerCount(), before);
    ASSERT_GT(TimeMgr::Count(), 0u);
    ASSERT_TRUE(Data::instancce);
  }
  EXPECT_EQ(Korvane::Dispatcher::Instance().TotalListenerCount(), before) << "every listener went with its world";
  engine::World next;
  EXPECT_EQ(TimeMgr::Count(), 0u);
  EXPECT_FALSE(Data::instancce);
  EXPECT_FALSE(GamePlayPart::instance);
}

TEST(RaceFlow, TheVibrationSwitchInTheRaceStoresTheChoice) {
  RaceWorld race;
  race.Open("Level1");
  ASSERT_TRUE(race.RunCountdown());
  race.TapButton("Canvas/GamingPanel/VibrationButton");
  // In this key 1 means off and 0 means on. The default of -1 makes a key that was never written
  // fail both checks.
  EXPECT_EQ(engine::Prefs::GetInt("DoudongState", -1), 1) << "vibration off";
  race.TapButton("Canvas/GamingPanel/VibrationButton");
  EXPECT_EQ(engine::Prefs::GetInt("DoudongState", -1), 0) << "and on again";
}

TEST(RaceFlow, TheSoundSwitchInTheRaceStoresTheChoiceAndShowsIt) {
  RaceWorld race;
  race.Open("Level1");
  ASSERT_TRUE(race.RunCountdown());
  // GameObject::Find does not return hidden objects, so the button is found first and its hidden
  // "Off" mark is reached through the transform. The pointer is kept because the same object is
  // checked after each tap.
  engine::GameObject* off = engine::GameObject::Find("Canvas/GamingPanel/SoundButton")->transform().Find("Off")->gameObject();
  EXPECT_FALSE(off->activeSelf());
  race.TapButton("Canvas/GamingPanel/SoundButton");
  EXPECT_EQ(engine::Prefs::GetInt("SoundState", -1), 1) << "sound off";
  EXPECT_TRUE(off->activeSelf());
  race.TapButton("Canvas/GamingPanel/SoundButton");
  EXPECT_EQ(engine::Prefs::GetInt("SoundState", -1), 0) << "and on again";
  EXPECT_FALSE(off->activeSelf());
}

}  // namespace
}  // namespace scenes::testing
