#include "game/progression/content.h"

#include "engine/render/screen.h"

namespace {

float Ratio(float interfaceSize, int screenSize) {
  return screenSize > 0 ? interfaceSize / static_cast<float>(screenSize) : 1.0f;
}

}  // namespace

const Content& Content::Get() {
  // Measured again until the screen has a size, so that a first look before the window is
  // up does not leave everything placed from a corner.
  static Content measured = Measure(engine::Screen::size());
  if (measured.UI_Width <= 0.0f || measured.UI_Height <= 0.0f) measured = Measure(engine::Screen::size());
  return measured;
}

Content Content::Measure(glm::ivec2 screen) {
  Content values;
  values.UI_Width = static_cast<float>(screen.x);
  values.UI_Height = static_cast<float>(screen.y);
  values.screen_width_half = static_cast<float>(screen.x / 2);
  values.screen_height_half = static_cast<float>(screen.y / 2);
  values.screen_width_ratio = Ratio(values.UI_Width, screen.x);
  values.screen_height_ratio = Ratio(values.UI_Height, screen.y);
  return values;
}
