// The player's fall in a real race scene, read back from the event log as a bug report
// would show it: the fall, GameLose 1.5 s later, the lose panel, and no save written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/event_log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/platform/standard_systems.h"
#include "engine/store/prefs.h"
#include "game/progression/game_controller.h"
#include "game/race/player_controller.h"
#include "scenes/scene_catalog.h"
#include "tests/support/frame.h"

namespace {

struct LosePathTest : ::testing::Test {
  void SetUp() override {
    engine::Prefs::Current().SetWriteListener(
        [](std::string_view key, const engine::StoreValue*) { engine::EventLog::Emit("store", {{"key", key}}); });
    engine::EventLog::SetSink([this](const std::string& line) { events.push_back(line); });
    engine::Random::InitState(3);
    engine::InstallStandardSystems(world);
    scenes::RegisterAll(world);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // The first frame at or after `from` whose event line holds `text`, or -1.
  long long FrameOf(const std::string& text, long long from = 0) const {
    for (const std::string& line : events) {
      if (line.find(text) == std::string::npos) continue;
      const long long frame = std::stoll(line.substr(line.find(':') + 1));
      if (frame >= from) return frame;
    }
    return -1;
  }
  int CountFrom(const std::string& text, long long from) const {
    int count = 0;
    for (const std::string& line : events)
      if (line.find(text) != std::string::npos && std::stoll(line.substr(line.find(':') + 1)) >= from) ++count;
    return count;
  }

  std::vector<std::string> events;  // outlives the world, and with it the sink
  engine::World world;
};

TEST_F(LosePathTest, ThePlayersFallLosesOneAndAHalfSecondsLaterAndSavesNothing) {
  world.LoadScene("Level1");
  Frames(2);  // the store is made first, then the race opens again
  Frames(static_cast<int>(6.5f / kFrame));
  ASSERT_GE(FrameOf("\"GameStart\""), 0);

  auto* player = engine::GameObject::FindWithTag("Player")->GetComponent<Korvane::PlayerController>();
  const long long shoved = world.time().frameCount;
  player->horizontalAni->SetLocalPosition({30.0f, 0.0f, 0.0f});  // far past the road's edge
  Frames(3 * 60);

  const long long lost = FrameOf("\"GameLose\"", shoved);
  ASSERT_GE(lost, 0);
  EXPECT_NEAR(static_cast<double>(lost - shoved), 1.5 * 60, 2);
  EXPECT_EQ(CountFrom("\"GameLose\"", shoved), 1);
  EXPECT_EQ(CountFrom("\"store\"", shoved), 0) << "a lost race changes nothing stored";
  auto* flow = engine::World::Current()->FindObjectOfType<GameController>();
  ASSERT_NE(flow, nullptr);
  EXPECT_TRUE(flow->loseUI->activeInHierarchy());
}

}  // namespace
