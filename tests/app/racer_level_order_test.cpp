// The level order and the garage's controls from a player's taps, as the event log shows
// them: the script presses the garage's and the panels' buttons, the built-in driver only
// steers (--autosteer), and the saves carry the progress from one run to the next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/racer_run.h"

namespace racer_test {
namespace {

// Where the buttons are on the default 720 x 1280 screen, as fractions from the top left.
constexpr const char* kPlay = "0.5 0.918";
constexpr const char* kPrevious = "0.181 0.6875";  // "<"
constexpr const char* kNext = "0.819 0.6875";      // ">"
constexpr const char* kCar = "0.5 0.45";
constexpr const char* kSettings = "0.847 0.156";
constexpr const char* kSoundRow = "0.5 0.422";
constexpr const char* kSettingsClose = "0.5 0.664";
constexpr const char* kWinNext = "0.347 0.668";
constexpr const char* kWinGarage = "0.653 0.668";
constexpr const char* kPause = "0.078 0.066";
constexpr const char* kPauseGarage = "0.5 0.656";
// Frames from boot by which the driver has finished a race opened from the garage at frame 30,
// with room to spare: the guide takes some 1800 and Level1 some 4100.
constexpr int kGuideDone = 2400;
constexpr int kLevelOneDone = 5000;

using Events = std::vector<nlohmann::json>;

// One run from boot on the saves in `dir`, the buttons pressed by `script`, stopped after
// `frames`; with `steered` the built-in driver steers the races.
Events PlayFromBoot(const TempDir& dir, const std::string& script, int frames, bool steered = true) {
  WriteFile(dir / "input.txt", script);
  std::vector<std::string> arguments = {"--headless", "--seed", "1", "--mute", "--frames", std::to_string(frames),
                                        "--data-dir", (dir / "saves").string(), "--input", (dir / "input.txt").string()};
  if (steered) arguments.push_back("--autosteer");
  const auto run = RunRacerWithEvents(dir, arguments);
  EXPECT_EQ(run.status, 0) << run.output;
  return ParseEvents(run.events);
}

// The scenes opened, in order ("scene", "name"), or the cars raced ("race", "car").
std::vector<std::string> Names(const Events& events, const std::string& type, const std::string& field) {
  std::vector<std::string> names;
  for (const auto& event : OfType(events, type)) names.push_back(event[field].get<std::string>());
  return names;
}

// How often the player's car crossed the finish for the last time.
int PlayerFinishes(const Events& events) {
  int finishes = 0;
  for (const auto& event : OfType(events, "finish")) finishes += event.value("player", false) ? 1 : 0;
  return finishes;
}

std::string Tap(int frame, const char* where) { return std::to_string(frame) + " tap " + where + "\n"; }

TEST(RacerLevels, NextAfterTheGuideOpensLevelOneAndAWonLevelOneLeadsToLevelTwoThroughTheGarage) {
  const TempDir dir;
  const Events guide = PlayFromBoot(dir, Tap(30, kPlay) + Tap(kGuideDone, kWinNext), kGuideDone + 60);
  EXPECT_EQ(Names(guide, "scene", "name"), (std::vector<std::string>{"Boot", "Garage", "GuideLevel", "Level1"}));
  EXPECT_EQ(PlayerFinishes(guide), 1);
  EXPECT_EQ(Names(guide, "race", "car"), (std::vector<std::string>{"Car1", "Car1"})) << "Next keeps the car";

  // Level1 was opened but not won: the garage opens it again; won, the garage then opens Level2.
  const Events first = PlayFromBoot(dir, Tap(30, kPlay) + Tap(kLevelOneDone, kWinGarage) + Tap(kLevelOneDone + 60, kPlay),
                                    kLevelOneDone + 120);
  EXPECT_EQ(Names(first, "scene", "name"),
            (std::vector<std::string>{"Boot", "Garage", "Level1", "Garage", "Level2"}));
  EXPECT_EQ(PlayerFinishes(first), 1);
}

TEST(RacerGarage, ArrowsAndSwipesPickTheCarATapOnItRacesNothingAndBackFromARaceItShowsTheCarRaced) {
  const TempDir dir;
  const std::string script = Tap(20, kNext) + Tap(30, kNext) + Tap(40, kPrevious) +  // Car2
                             "50 touch down 0.7 0.45\n51 touch move 0.6 0.45\n52 touch move 0.4 0.45\n"
                             "53 touch move 0.3 0.45\n54 touch up\n" +  // a swipe to the left: Car3
                             Tap(70, kCar) + Tap(90, kPlay) +
                             // Out of the race through the pause panel, and straight back in.
                             Tap(520, kPause) + Tap(560, kPauseGarage) + Tap(600, kPlay);
  const Events events = PlayFromBoot(dir, script, 640, false);
  EXPECT_EQ(Names(events, "scene", "name"),
            (std::vector<std::string>{"Boot", "Garage", "GuideLevel", "Garage", "GuideLevel"}))
      << "the tap on the car raced nothing";
  EXPECT_EQ(Names(events, "race", "car"), (std::vector<std::string>{"Car3", "Car3"}));
}

TEST(RacerGarage, TheOpenSettingsPanelTakesEveryTapButItsOwn) {
  const TempDir dir;
  // Under the open panel: RACE! and ">"; on it: the sound switch and Close.
  const std::string script = Tap(20, kSettings) + Tap(40, kPlay) + Tap(60, kNext) + Tap(80, kSoundRow) +
                             Tap(100, kSettingsClose) + Tap(120, kPlay);
  const Events events = PlayFromBoot(dir, script, 150, false);
  const auto scenes = Names(events, "scene", "name");
  ASSERT_EQ(scenes, (std::vector<std::string>{"Boot", "Garage", "GuideLevel"}));
  EXPECT_EQ(OfType(events, "scene")[2]["frame"].get<int>(), 121) << "raced only once the panel was closed";
  EXPECT_EQ(Names(events, "race", "car"), std::vector<std::string>{"Car1"}) << "> was not pressed under the panel";
  bool soundStored = false;
  for (const auto& event : OfType(events, "store")) soundStored |= event["key"] == "SoundState";
  EXPECT_TRUE(soundStored) << "the panel's own switch was pressed";
}

}  // namespace
}  // namespace racer_test
