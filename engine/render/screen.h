// The size of the screen the game is shown on, in pixels: the window's drawable, the
// offscreen target, or the --size of a headless run. Each world has its own; platforms set
// it, cameras read it, through the world that is current.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/world.h"

namespace engine {

class Screen {
 public:
  static int width() { return size().x; }
  static int height() { return size().y; }
  static glm::ivec2 size() {
    World* world = World::Current();
    return world ? world->State<Pixels>().size : Pixels{}.size;
  }
  static void SetSize(glm::ivec2 size) {
    if (World* world = World::Current()) SetSize(*world, size);
  }
  static void SetSize(World& world, glm::ivec2 size) { world.State<Pixels>().size = size; }

 private:
  struct Pixels {
    glm::ivec2 size{720, 1280};
  };
};

}  // namespace engine
