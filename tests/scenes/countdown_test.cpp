// The start of a race as the real scenes lay it out: the rivals' cars drop in with names
// and portraits, the countdown pictures follow, and GameStart lets the cars go.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/progression/aicar_show.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

using Korvane::MessageType;

// Seconds since the race scene was built.
double SecondsSinceLoad(const RaceWorld& race, long long frame) { return static_cast<double>(frame - race.loadFrame) * kFrame; }

class RaceStart : public ::testing::TestWithParam<const char*> {};

TEST_P(RaceStart, RivalsDropInBetweenOneAndFourSecondsAndGameStartFollowsAtSixPointOne) {
  RaceWorld race;
  race.Open(GetParam());
  std::vector<AicarShow*> rivals = race.world.FindObjectsOfType<AicarShow>();
  ASSERT_GE(rivals.size(), 5u);
  std::vector<long long> shownAt(rivals.size(), -1);
  ASSERT_TRUE(race.FramesUntil(
      [&] {
        for (size_t i = 0; i < rivals.size(); ++i)
          if (shownAt[i] < 0 && rivals[i]->car && rivals[i]->car->activeInHierarchy())
            shownAt[i] = race.world.time().frameCount;
        return race.Count(MessageType::GameStart) > 0;
      },
      8 * 60));

  for (long long frame : shownAt) {
    ASSERT_GE(frame, 0) << "every rival is shown before the race starts";
    EXPECT_GE(SecondsSinceLoad(race, frame), 1.0 - kFrame);
    EXPECT_LE(SecondsSinceLoad(race, frame), 4.0);
  }
  EXPECT_NEAR(SecondsSinceLoad(race, *race.FirstFrameSinceLoad(MessageType::GameStart)), 6.1, kFrame + 1e-6);

  race.Frames(30);  // the last drop has landed: every name and portrait shows
  std::set<std::string> names;
  std::set<const engine::Texture*> faces;
  for (AicarShow* rival : rivals) {
    EXPECT_TRUE(rival->playerName->gameObject()->activeSelf());
    names.insert(rival->playerName->text);
    faces.insert(rival->headIcon->texture);
  }
  EXPECT_EQ(names.size(), rivals.size()) << "no two rivals share a name";
  EXPECT_EQ(faces.size(), rivals.size()) << "no two rivals share a face";
  EXPECT_EQ(faces.count(nullptr), 0u);
}

INSTANTIATE_TEST_SUITE_P(EveryRace, RaceStart, ::testing::Values("GuideLevel", "Level1", "Level2", "Level3"));

}  // namespace
}  // namespace scenes::testing
