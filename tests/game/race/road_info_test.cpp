#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/world.h"
#include "engine/store/prefs.h"
#include "game/race/road_info.h"

namespace {

// Two hidden road objects, each with markers 1 to 3 under "Target_Toilet", all showing.
struct RoadInfoTest : ::testing::Test {
  // Each call lays the road afresh over a fresh player's saves.
  void Lay() {
    engine::Prefs::DeleteAll();
    road = world.CreateGameObject("Road")->AddComponent<RoadInfo>();
    for (const char* name : {"Board", "Arch"}) {
      engine::GameObject* holder = world.CreateGameObject(name);
      engine::GameObject* markers = world.CreateGameObject("Target_Toilet", &holder->transform());
      for (int number = 1; number <= 3; ++number)
        world.CreateGameObject("Toilet" + std::to_string(number), &markers->transform());
      holder->SetActive(false);
      road->TargetList.emplace_back(holder);
    }
  }

  // Which markers of a holder show, as "1.3" for markers 1 and 3.
  std::string Shown(int holder) const {
    std::string shown;
    for (int number = 1; number <= 3; ++number) {
      const engine::Transform* marker = road->TargetList[holder]->transform().Find("Target_Toilet/Toilet" + std::to_string(number));
      if (marker->gameObject()->activeSelf()) shown += (shown.empty() ? "" : ".") + std::to_string(number);
    }
    return shown;
  }

  engine::World world;
  RoadInfo* road = nullptr;
};

TEST_F(RoadInfoTest, HidesTheCountedMarkersThenShowsTheStoredLevelsOnEveryObject) {
  const struct {
    std::optional<int> stored;
    int avatarCount;
    const char* shown;
  } cases[] = {
      {std::nullopt, 3, "1"},  // nothing stored reads as level 1
      {std::nullopt, 0, "1.2.3"},
      {2, 3, "2"},
      {3, 1, "2.3"},
      {2, -4, "1.2.3"},       // a count below one hides nothing
      {7, 3, ""},             // no marker for that level: every counted one stays hidden
      {0, 2, "3"},
  };
  for (const auto& c : cases) {
    Lay();
    if (c.stored) engine::Prefs::SetInt("ToileitLevel", *c.stored);
    road->ShowTarget(c.avatarCount);
    for (int holder = 0; holder < 2; ++holder) {
      EXPECT_TRUE(road->TargetList[holder]->activeSelf()) << "object " << holder;
      EXPECT_EQ(Shown(holder), c.shown) << "stored " << c.stored.value_or(-1) << ", count " << c.avatarCount;
    }
    EXPECT_EQ(engine::Prefs::HasKey("ToileitLevel"), c.stored.has_value()) << "the key is only read";
  }
}

TEST_F(RoadInfoTest, AnObjectWithoutMarkersOrGoneIsPassedOver) {
  Lay();
  engine::GameObject* plain = world.CreateGameObject("Plain");
  plain->SetActive(false);
  road->TargetList.emplace_back(plain);
  engine::GameObject* gone = world.CreateGameObject("Gone");
  road->TargetList.emplace_back(gone);
  world.DestroyImmediate(gone);
  road->ShowTarget(3);
  EXPECT_EQ(Shown(0), "1");
  EXPECT_EQ(Shown(1), "1");
  EXPECT_TRUE(plain->activeSelf()) << "shown though it holds no markers";
  EXPECT_FALSE(road->TargetList[3]);
}

}  // namespace
