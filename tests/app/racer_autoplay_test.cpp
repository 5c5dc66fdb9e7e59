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

// Same seed, same race, same state at every digest: a race's randomness all comes from the
// seed. The first digest that differs names the frame where the runs parted.
TEST(RacerAutoplay, TwoRunsOfTheSameRaceAgreeDigestByDigest) {
  TempDir first, second;
  const auto race = [](const TempDir& dir) {
    return RunRacerWithEvents(dir, {"--headless", "--autoplay", "--seed", "7", "--frames", "1500", "--digest", "60",
                                    "--data-dir", (dir / "data").string()});
  };
  const auto a = race(first), b = race(second);
  ASSERT_EQ(a.status, 0) << a.output;
  ASSERT_EQ(b.status, 0) << b.output;
  const auto digestsA = OfType(ParseEvents(a.events), "digest"), digestsB = OfType(ParseEvents(b.events), "digest");
  ASSERT_EQ(digestsA.size(), 25u);
  ASSERT_EQ(digestsB.size(), digestsA.size());
  for (std::size_t i = 0; i < digestsA.size(); ++i) {
    ASSERT_EQ(digestsA[i]["frame"], 60 * static_cast<int>(i + 1));
    ASSERT_EQ(digestsA[i]["hash"], digestsB[i]["hash"])
        << "the runs part at frame " << digestsA[i]["frame"] << ":\n" << digestsA[i]["state"] << "\n" << digestsB[i]["state"];
  }
  // It was a race, with every car on the road and moving, not a garage at rest.
  const auto& last = digestsA.back();
  EXPECT_EQ(last["state"].get<std::string>().rfind("GuideLevel ", 0), 0u) << last["state"];
  EXPECT_EQ(last["cars"], 6);
  EXPECT_NE(last["hash"], digestsA[digestsA.size() - 2]["hash"]);
}

}  // namespace
}  // namespace racer_test
