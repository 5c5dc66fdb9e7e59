// The race interface laid out on every phone shape from 9:16 to 9:21 and on a landscape
// window: every control on screen, no two controls shown together on top of each other,
// and every text inside its box.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "tests/scenes/interface_walk.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

// The panel a control belongs to: the win, lose and pause panels are never shown together.
std::string PanelOf(const engine::GameObject& object) {
  const std::string path = PathOf(object);
  for (const char* panel : {"WinPanel", "LosePanel", "PausePanel"})
    if (path.find(panel) != std::string::npos) return panel;
  return "";
}

// What a player touches or reads as one thing: buttons, the progress bar, the portrait slots.
bool IsControl(const engine::GameObject& object) {
  return object.GetComponent<engine::UiButton>() || object.GetComponent<engine::UiSlider>() ||
         object.name().rfind("Slot", 0) == 0;
}

class RaceLayout : public ::testing::TestWithParam<const char*> {};

TEST_P(RaceLayout, EveryControlIsOnScreenApartFromTheOthersWithItsTextInside) {
  RaceWorld race;
  race.Open(GetParam());
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  ASSERT_NE(canvas, nullptr);
  // The longest texts the win panel shows.
  for (const char* value : {"WinPanel/Rank/Value", "WinPanel/Money/Value"}) {
    engine::Transform* shown = canvas->transform().Find(value);
    ASSERT_NE(shown, nullptr) << value;
    shown->gameObject()->GetComponent<engine::UiText>()->text = "200";
  }
  std::vector<engine::GameObject*> objects;
  Gather(canvas->transform(), objects);
  const bool fontInstalled = std::filesystem::exists(engine::kDefaultFontPath);

  for (const glm::vec2 screen : kScreenShapes) {
    SCOPED_TRACE(ShapeName(screen));
    engine::UiTree().Collect(race.world, screen);
    const float scale = canvas->GetComponent<engine::Canvas>()->scaleFactor();
    std::vector<engine::GameObject*> controls;
    for (engine::GameObject* object : objects) {
      const auto* rect = object->GetComponent<engine::UiRect>();
      if (!rect) continue;
      const glm::vec4 box = rect->GetWorldRect();
      EXPECT_TRUE(box.x >= -kPixel && box.y >= -kPixel && box.x + box.z <= screen.x + kPixel &&
                  box.y + box.w <= screen.y + kPixel)
          << PathOf(*object) << " reaches off the screen";
      if (IsControl(*object)) controls.push_back(object);
      auto* text = object->GetComponent<engine::UiText>();
      if (!text || !fontInstalled) continue;
      const engine::UiFrame frame = rect->ComputeFrame();
      for (const engine::PlacedGlyph& glyph : text->Layout(frame, scale)) {
        EXPECT_TRUE(glyph.min.x >= -kPixel && glyph.min.y >= -kPixel && glyph.max.x <= frame.size().x + kPixel &&
                    glyph.max.y <= frame.size().y + kPixel)
            << "\"" << text->text << "\" spills out of " << PathOf(*object);
      }
    }
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const std::string a = PanelOf(*controls[i]), b = PanelOf(*controls[j]);
        if (!a.empty() && !b.empty() && a != b) continue;
        EXPECT_FALSE(Overlap(controls[i]->GetComponent<engine::UiRect>()->GetWorldRect(),
                             controls[j]->GetComponent<engine::UiRect>()->GetWorldRect()))
            << PathOf(*controls[i]) << " overlaps " << PathOf(*controls[j]);
      }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryRace, RaceLayout, ::testing::Values("GuideLevel", "Level1", "Level2", "Level3"));

}  // namespace
}  // namespace scenes::testing
