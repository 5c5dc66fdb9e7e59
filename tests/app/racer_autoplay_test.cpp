// The built-in driver from boot, headless, as a newcomer watches it in the event log: it
// taps through the garage, races, continues after each result, and wins race after race.
#include <gtest/gtest.h>

#include "tests/app/racer_run.h"

namespace racer_test {
namespace {

bool IsPlaceReward(double paid) {
  if (paid == 200.0 || paid == 180.0) return true;
  for (int place = 3; place <= 16; ++place)
    if (paid == 160.0 - 10.0 * place) return true;
  return false;
}

TEST(RacerAutoplay, FromBootItWinsRaceAfterRaceThroughTheLevelLoop) {
  // The command a newcomer runs to watch it: racer --headless --autoplay --seed 1 --frames 20000 --events -
  TempDir dir;
  const auto run = RunRacerWithEvents(
      dir, {"--headless", "--autoplay", "--seed", "1", "--frames", "20000", "--data-dir", (dir / "data").string()});
  ASSERT_EQ(run.status, 0) << run.output;
  const auto events = ParseEvents(run.events);

  std::vector<std::string> racesWon;
  std::string scene;
  double money = 0.0;
  int starts = 0;
  int wonAtFrame = -1;
  for (const auto& event : events) {
    if (event["type"] == "scene") scene = event["name"];
    if (event["type"] == "message" && event["name"] == "GameStart") ++starts;
    if (event["type"] == "message" && event["name"] == "GameWin") {
      racesWon.push_back(scene);
      wonAtFrame = event["frame"];
    }
    if (event["type"] == "store" && event["key"] == "Money") {
      // Coins pay on the way; the place reward is the store written with the win.
      const double now = event["value"].get<double>();
      if (event["frame"] == wonAtFrame) {
        EXPECT_TRUE(IsPlaceReward(now - money)) << "paid " << now - money << " in " << scene;
      }
      money = now;
    }
  }
  ASSERT_GE(racesWon.size(), 2u) << "races started: " << starts;
  // The guide first, then the levels in their loop 1, 2, 3, 1, ...
  for (size_t i = 0; i < racesWon.size(); ++i)
    EXPECT_EQ(racesWon[i], i == 0 ? "GuideLevel" : "Level" + std::to_string(1 + (i - 1) % 3)) << "win " << i + 1;
  EXPECT_EQ(events.back()["type"], "quit");
}

}  // namespace
}  // namespace racer_test
