/*
 * Guards the steady state of the interface: once warmed up, a finger moving over twenty buttons
 * with outlined labels must cost no allocation in either the world frame or the renderer's build.
 * It skips itself when the font file is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_system.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test_support.h"
#include "tests/support/counting_new.h"

namespace engine {
namespace {

TEST(SteadyInterface, FramesWithAMovingFingerAllocateNothing) {
  if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "the interface font is not installed";
  World world;
  Input& input = world.AddSystem(std::make_unique<InputSystem>())->input;
  input.SetScreenSize(1080, 2340);
  auto* events = world.AddSystem(std::make_unique<UiEventSystem>(world));
  events->SetInput(&input);
  GameObject* canvas = testing::MakeCanvas(world, {1080, 2340});
  for (int i = 0; i < 20; ++i) {
    // At scale 1.5 the lowest button covers y 0..75 and x 315..765, so the finger at 540, 30 rests
    // on it.
    const testing::RectSetup place{{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 60.0f * i}, {300, 50}};
    GameObject* button = testing::MakeRect(world, canvas, "button", place);
    button->AddComponent<UiImage>();
    button->AddComponent<UiButton>();
    GameObject* label = testing::MakeRect(world, button, "label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* text = label->AddComponent<UiText>();
    text->text = "\xE7\xAC\xAC 1 / 6 \xE5\x9C\x88";
    text->effect = TextEffect::Outline;
  }
  UiRenderer renderer;
  // The press and first build come before counting starts, so that glyphs and buffers made on
  // first use are not charged to the steady frames.
  input.PushTouchDown(1, {540, 30});
  world.Frame(1.0f / 60);
  renderer.Build(world, {1080, 2340});

  const std::size_t before = AllocationCount();
  for (int frame = 0; frame < 10; ++frame) {
    input.PushTouchMove(1, {540.0f + frame, 30});
    world.Frame(1.0f / 60);
    renderer.Build(world, {1080, 2340});
  }
  EXPECT_EQ(AllocationCount() - before, 0u);
  // Shows that the finger stayed on a button, ending at x 549, so the counted frames did real
  // pointer work.
  EXPECT_TRUE(events->IsPointerOverUi());
}

}  // namespace
}  // namespace engine
