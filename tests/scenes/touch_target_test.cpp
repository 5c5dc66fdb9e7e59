// Every control of the garage and of every race, its settings and switches included, is big
// enough for a fingertip on every screen shape: at least 48 pixels of the 720-wide layout
// each way, scaled as the interface is, with a caption no smaller than a readable 24.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "tests/scenes/interface_walk.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

constexpr float kFingertip = 48.0f;     // layout pixels
constexpr float kSmallestText = 24.0f;  // layout pixels

// The controls of the open scene, hidden ones (closed panels) included.
std::vector<engine::GameObject*> Controls(engine::World& world) {
  std::vector<engine::GameObject*> objects, controls;
  for (engine::Canvas* canvas : world.FindObjectsOfType<engine::Canvas>(true)) Gather(canvas->transform(), objects);
  for (engine::GameObject* object : objects)
    if (object->GetComponent<engine::UiButton>()) controls.push_back(object);
  return controls;
}

TEST(TouchTargets, EveryControlOfEveryScreenFitsAFingertipWithAReadableCaption) {
  for (const char* scene : {"Garage", "GuideLevel", "Level1", "Level2", "Level3"}) {
    SCOPED_TRACE(scene);
    RaceWorld game;
    game.OpenFromBoot(scene);
    if (::testing::Test::HasFatalFailure()) return;
    const std::vector<engine::GameObject*> controls = Controls(game.world);
    ASSERT_GE(controls.size(), 4u) << "the scene's controls are found";
    for (const glm::vec2 screen : kScreenShapes) {
      SCOPED_TRACE(ShapeName(screen));
      engine::UiTree().Collect(game.world, screen);
      for (engine::GameObject* control : controls) {
        const float scale = control->GetComponentInParent<engine::Canvas>()->scaleFactor();
        const glm::vec4 box = control->GetComponent<engine::UiRect>()->GetWorldRect();
        EXPECT_GE(std::min(box.z, box.w), kFingertip * scale - 0.5f)
            << PathOf(*control) << " is " << box.z << " x " << box.w << " pixels";
        std::vector<engine::GameObject*> parts;
        Gather(control->transform(), parts);
        for (const engine::GameObject* part : parts) {
          const auto* caption = part->GetComponent<engine::UiText>();
          if (!caption) continue;
          EXPECT_GE(caption->fontSize, kSmallestText) << PathOf(*part) << " reads \"" << caption->text << "\"";
        }
      }
    }
  }
}

}  // namespace
}  // namespace scenes::testing
