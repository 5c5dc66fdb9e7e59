// The garage looks the same after a race as when the game opens: no sky, light or fog of the
// race shows through. Drawn offscreen and compared colour for colour.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/gl_context.h"
#include "engine/render/render_system.h"
#include "engine/render/screenshot.h"
#include "game/progression/game_play_part.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

constexpr int kShotWidth = 90;
constexpr int kShotHeight = 160;
constexpr int kFramesInGarage = 20;

// Pixels whose colour differs by more than a shade in any channel.
int PixelsApart(const engine::Image& first, const engine::Image& second) {
  int apart = 0;
  for (int y = 0; y < first.height; ++y)
    for (int x = 0; x < first.width; ++x) {
      const std::uint32_t a = engine::PixelAt(first, x, y), b = engine::PixelAt(second, x, y);
      for (int shift = 8; shift < 32; shift += 8)
        if (std::abs(static_cast<int>((a >> shift) & 0xFFu) - static_cast<int>((b >> shift) & 0xFFu)) > 4) {
          ++apart;
          break;
        }
    }
  return apart;
}

TEST(GarageLook, AfterARaceTheGarageLooksAsItDidBefore) {
  RaceWorld game;
  engine::GlContextResult context = engine::GlContext::CreateOffscreen(kShotWidth, kShotHeight);
  if (!context.context) GTEST_SKIP() << "no GL ES 3.0 context can be made here: " << context.error;
  auto* render = game.world.GetSystem<engine::RenderSystem>();
  ASSERT_TRUE(render->AttachContext(std::move(context.context)).empty());
  render->SetDrawEachFrame(false);

  game.Open("Boot");
  ASSERT_TRUE(game.FramesUntil([&] { return game.activeScene() == "Garage"; }, 3 * 60));
  game.Frames(kFramesInGarage);
  const engine::Image fresh = render->Capture();

  for (const char* race : {"GuideLevel", "Level2"}) {
    game.Open(race);
    ASSERT_TRUE(game.RunCountdown());
    GamePlayPart::instance->ExitGames();
    game.Frames(1);
    ASSERT_EQ(game.activeScene(), "Garage");
    game.Frames(kFramesInGarage - 1);
    const engine::Image after = render->Capture();
    ASSERT_EQ(after.width, fresh.width);
    EXPECT_EQ(PixelsApart(fresh, after), 0) << "the garage after " << race;
  }
}

}  // namespace
}  // namespace scenes::testing
