// The race's pause from a player's taps, as the event log shows it: the pause button stops
// the race's time, sound and vibration until Resume; a window that loses focus pauses by
// itself and waits for a tap; Restart and Garage leave the pause for a running scene.
#include <gtest/gtest.h>

#include "tests/app/racer_run.h"

namespace racer_test {
namespace {

// Where the race's buttons are on the default 720 x 1280 screen, as fractions from the top left.
constexpr const char* kPauseButton = "0.078 0.066";
constexpr const char* kResume = "0.5 0.461";
constexpr const char* kRestart = "0.5 0.5625";
constexpr const char* kGarage = "0.5 0.656";

using Events = std::vector<nlohmann::json>;

Events RaceWith(const std::string& script, const std::string& frames = "") {
  TempDir dir;
  WriteFile(dir / "input.txt", script);
  std::vector<std::string> arguments = {"--headless", "--scene", "GuideLevel", "--seed", "1", "--mute",
                                        "--data-dir", (dir / "data").string(), "--input", (dir / "input.txt").string()};
  if (!frames.empty()) arguments.insert(arguments.end(), {"--frames", frames});
  const auto run = RunRacerWithEvents(dir, arguments);
  EXPECT_EQ(run.status, 0) << run.output;
  return ParseEvents(run.events);
}

const nlohmann::json* First(const std::vector<nlohmann::json>& events, const std::string& type,
                            const std::string& name = "") {
  for (const auto& event : events)
    if (event["type"] == type && (name.empty() || event.value("name", "") == name)) return &event;
  return nullptr;
}

TEST(RacerPause, ThePauseButtonHoldsTheRaceUntilResumeIsTapped) {
  const Events plain = RaceWith("", "500");
  const Events paused = RaceWith(std::string("100 tap ") + kPauseButton + "\n400 tap " + kResume + "\n700 quit\n");
  const auto pauses = OfType(paused, "pause");
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0]["paused"], true);
  EXPECT_EQ(pauses[1]["paused"], false);
  const int from = pauses[0]["frame"], to = pauses[1]["frame"];
  EXPECT_GE(to - from, 290);
  // Nothing happens in a paused race and its clock stands still; only the vibration is
  // told to stop.
  for (const auto& event : paused) {
    const int frame = event["frame"];
    if (frame <= from || frame >= to) continue;
    EXPECT_EQ(event["type"], "haptic") << event.dump();
    EXPECT_EQ(event.value("pattern", ""), "continuous_stop") << event.dump();
    EXPECT_EQ(event["t"], pauses[0]["t"]) << event.dump();
  }
  // The countdown carries on from where it stood: the race starts as late as the pause was long.
  const auto* start = First(plain, "message", "GameStart");
  const auto* late = First(paused, "message", "GameStart");
  ASSERT_TRUE(start && late);
  EXPECT_NEAR((*late)["t"].get<double>(), (*start)["t"].get<double>(), 1.0 / 60 + 1e-4);
  EXPECT_GE((*late)["frame"].get<int>() - (*start)["frame"].get<int>(), to - from - 1);
}

TEST(RacerPause, LosingFocusPausesUntilATapAndRestartAndGarageLeaveItRunning) {
  const Events run = RaceWith(std::string("500 focus out\n505 focus in\n") +  // the player looks away and back
                           "700 tap " + kRestart + "\n" +                   // no tap until here
                           "1200 tap " + kPauseButton + "\n1250 tap " + kGarage + "\n1400 quit\n");
  const auto pauses = OfType(run, "pause");
  ASSERT_EQ(pauses.size(), 2u);
  EXPECT_EQ(pauses[0]["frame"], 500);
  EXPECT_EQ(pauses[0]["paused"], true);
  EXPECT_EQ(pauses[1]["paused"], true);

  const auto scenes = OfType(run, "scene");
  ASSERT_EQ(scenes.size(), 3u);  // the race, its restart, the garage
  EXPECT_EQ(scenes[1]["name"], "GuideLevel");
  EXPECT_EQ(scenes[1]["frame"], 701);
  EXPECT_EQ(scenes[2]["name"], "Garage");
  // The restarted race counts down and starts; the garage runs on.
  bool restartedRaceStarted = false;
  for (const auto& event : run)
    if (event.value("name", "") == "GameStart" && event["frame"] > 701) restartedRaceStarted = true;
  EXPECT_TRUE(restartedRaceStarted);
  EXPECT_GT(run.back()["t"].get<double>(), scenes[2]["t"].get<double>() + 1.0);
}

}  // namespace
}  // namespace racer_test
