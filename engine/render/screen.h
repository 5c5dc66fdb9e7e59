// The size of the screen the game is shown on, in pixels: the window's drawable, the
// offscreen target, or the --size of a headless run. Platforms set it; cameras read it.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class Screen {
 public:
  static int width() { return size_.x; }
  static int height() { return size_.y; }
  static glm::ivec2 size() { return size_; }
  static void SetSize(glm::ivec2 size) { size_ = size; }

 private:
  static inline glm::ivec2 size_{720, 1280};
};

}  // namespace engine
