// The road's target markers in every race: gems over the arches, hidden on the grid; when
// the race starts each arch shows the gem of the stored target level, the first one when
// nothing is stored.
#include <gtest/gtest.h>

#include <string>

#include "game/race/road_info.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

// The gems showing on each of the road's arches, as "1" or "1.3"; "-" for an arch not shown.
std::vector<std::string> ShownGems(const RoadInfo& road) {
  std::vector<std::string> shown;
  for (const auto& target : road.TargetList) {
    if (!target->activeInHierarchy()) {
      shown.push_back("-");
      continue;
    }
    std::string gems;
    for (int number = 1; number <= 3; ++number) {
      const engine::Transform* gem = target->transform().Find("Target_Toilet/Toilet" + std::to_string(number));
      if (gem && gem->gameObject()->activeInHierarchy()) gems += (gems.empty() ? "" : ".") + std::to_string(number);
    }
    shown.push_back(gems);
  }
  return shown;
}

class RoadTargets : public ::testing::TestWithParam<const char*> {};

TEST_P(RoadTargets, HiddenOnTheGridThenTheStoredLevelsGemOverEveryArch) {
  for (const int stored : {0, 3}) {
    RaceWorld race;
    if (stored) engine::Prefs::SetInt("ToileitLevel", stored);
    race.Open(GetParam());
    const RoadInfo* road = race.world.FindObjectOfType<RoadInfo>();
    ASSERT_NE(road, nullptr);
    ASSERT_GE(road->TargetList.size(), 2u);
    const std::vector<std::string> none(road->TargetList.size(), "-");
    EXPECT_EQ(ShownGems(*road), none) << "on the grid";
    ASSERT_TRUE(race.RunCountdown());
    race.Frames(1);
    const std::vector<std::string> one(road->TargetList.size(), stored ? std::to_string(stored) : "1");
    EXPECT_EQ(ShownGems(*road), one) << "stored " << stored;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRace, RoadTargets, ::testing::Values("GuideLevel", "Level1", "Level2", "Level3"));

}  // namespace
}  // namespace scenes::testing
