// The garage laid out on every phone shape from 9:16 to 9:21 and on a landscape window, card
// by card: every element on screen, every text inside its box, and nothing drawn over the car
// on show however far the turntable has turned it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/render/camera_component.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/font.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_tree.h"
#include "game/progression/ui_event.h"
#include "scenes/content/car_models.h"
#include "tests/scenes/interface_walk.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

// Where on screen the car may be (x, y from the bottom left, width, height): the bounds of the
// upright cylinder it turns in on the turntable.
glm::vec4 CarArea(const engine::Camera& camera) {
  const float radius = 0.5f * std::hypot(kCarWidth, kCarLength);
  glm::vec2 low{1e9f}, high{-1e9f};
  for (int step = 0; step < 32; ++step) {
    const float angle = 6.2831853f * static_cast<float>(step) / 32.0f;
    for (float height : {0.0f, kCarHeight}) {
      const glm::vec3 point = camera.WorldToScreenPoint({radius * std::cos(angle), height, radius * std::sin(angle)});
      low = glm::min(low, glm::vec2(point));
      high = glm::max(high, glm::vec2(point));
    }
  }
  return {low, high - low};
}

// Something a player sees: a text, or a picture that is not see-through.
bool Drawn(const engine::GameObject& object) {
  if (!object.activeInHierarchy()) return false;
  if (const auto* text = object.GetComponent<engine::UiText>()) return !text->text.empty();
  const auto* image = object.GetComponent<engine::UiImage>();
  return image && image->color.a > 0.0f;
}

TEST(GarageLayout, OnEveryShapeEachCardsInterfaceIsOnScreenWithItsTextInsideAndClearOfTheCar) {
  RaceWorld game;
  game.Open("Boot");
  ASSERT_TRUE(game.FramesUntil([&] { return game.activeScene() == "Garage"; }, 3 * 60));
  game.Frames(1);
  auto* garage = game.world.FindObjectOfType<UIEvent>();
  ASSERT_NE(garage, nullptr);
  const bool fontInstalled = std::filesystem::exists(engine::kDefaultFontPath);

  for (const glm::vec2 screen : kScreenShapes) {
    SCOPED_TRACE(ShapeName(screen));
    engine::Screen::SetSize(glm::ivec2(screen));
    game.Frames(1);  // the camera frames the car for this screen
    const glm::vec4 car = CarArea(*engine::Camera::main());
    for (size_t card = 0; card < garage->carCard.size(); ++card) {
      SCOPED_TRACE("card " + std::to_string(card + 1));
      engine::UiTree().Collect(game.world, screen);
      std::vector<engine::GameObject*> objects;
      for (engine::Canvas* canvas : game.world.FindObjectsOfType<engine::Canvas>()) Gather(canvas->transform(), objects);
      for (engine::GameObject* object : objects) {
        const auto* rect = object->GetComponent<engine::UiRect>();
        if (!rect || !Drawn(*object)) continue;
        const glm::vec4 box = rect->GetWorldRect();
        EXPECT_TRUE(box.x >= -kPixel && box.y >= -kPixel && box.x + box.z <= screen.x + kPixel &&
                    box.y + box.w <= screen.y + kPixel)
            << PathOf(*object) << " reaches off the screen";
        EXPECT_FALSE(Overlap(box, car)) << PathOf(*object) << " lies over the car";
        auto* text = object->GetComponent<engine::UiText>();
        if (!text || !fontInstalled) continue;
        const engine::UiFrame frame = rect->ComputeFrame();
        const float scale = object->GetComponentInParent<engine::Canvas>()->scaleFactor();
        for (const engine::PlacedGlyph& glyph : text->Layout(frame, scale))
          EXPECT_TRUE(glyph.min.x >= -kPixel && glyph.min.y >= -kPixel && glyph.max.x <= frame.size().x + kPixel &&
                      glyph.max.y <= frame.size().y + kPixel)
              << "\"" << text->text << "\" spills out of " << PathOf(*object);
      }
      garage->LeftSwitch();
      game.Frames(1);
    }
  }
}

}  // namespace
}  // namespace scenes::testing
