// The frame counter is a developer's key, not a player's setting: hidden in the garage and in
// every race until F3 shows it, and F3 again hides it.
#include <gtest/gtest.h>

#include "engine/input/input_system.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

TEST(FrameCounter, F3ShowsAndHidesItInTheGarageAndEveryRace) {
  for (const char* scene : {"Garage", "GuideLevel", "Level1", "Level2", "Level3"}) {
    SCOPED_TRACE(scene);
    RaceWorld game;
    game.OpenFromBoot(scene);
    if (::testing::Test::HasFatalFailure()) return;
    game.Frames(1);
    engine::GameObject* canvas = engine::GameObject::Find("Canvas");
    engine::Transform* found = canvas ? canvas->transform().Find("FpsText") : nullptr;
    ASSERT_NE(found, nullptr);
    engine::GameObject* readout = found->gameObject();
    for (bool shown : {false, true, false}) {
      EXPECT_EQ(readout->activeInHierarchy(), shown);
      game.input().PushKey("F3", true);
      game.Frames(1);
      game.input().PushKey("F3", false);
      game.Frames(1);
    }
  }
}

}  // namespace
}  // namespace scenes::testing
