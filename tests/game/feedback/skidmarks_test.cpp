// The tyre marks' ring once it has gone all the way round: it keeps its size, and a slot
// taken by a new strip no longer draws the old mark that was there.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/world.h"
#include "engine/platform/standard_systems.h"
#include "game/feedback/skidmarks.h"

namespace {

TEST(SkidmarksRing, WrapsWithoutGrowingAndDropsTheMarksItOverwrites) {
  engine::World world;
  engine::InstallStandardSystems(world);
  auto* marks = world.CreateGameObject("Skidmarks")->AddComponent<Skidmarks>();
  world.Frame(1.0f / 60);
  const engine::Vector3 up{0, 1, 0};
  int last = -1;
  for (int i = 0; i <= Skidmarks::MAX_MARKS; ++i) last = marks->AddSkidMark({0, 0, i * 1.0f}, up, 1, last);
  ASSERT_EQ(last, 0) << "one strip all the way round the ring, ending in slot 0 again";

  // A new strip starting in slot 1 draws nothing there, and the old mark it overwrote is gone.
  EXPECT_EQ(marks->AddSkidMark({50, 0, 0}, up, 1, -1), 1);
  marks->LateUpdate();
  const auto& indices = marks->mesh()->indices;
  EXPECT_EQ(std::count(indices.begin() + 6, indices.begin() + 12, indices[6]), 6) << "slot 1 draws nothing";
  EXPECT_NE(indices[0], indices[1]) << "slot 0 still draws the old strip's newest quad";
  EXPECT_EQ(marks->mesh()->positions.size(), Skidmarks::MAX_MARKS * 4u) << "the ring never grows";
  EXPECT_EQ(indices.size(), Skidmarks::MAX_MARKS * 6u);
}

}  // namespace
