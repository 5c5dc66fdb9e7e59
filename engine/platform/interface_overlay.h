// Draws the world's interface over the 3D view: the render system's overlay on every
// platform that shows the game.
#pragma once

#include "engine/render/render_system.h"
#include "engine/ui/ui_renderer.h"

namespace engine {

class InterfaceOverlay final : public ScreenOverlay {
 public:
  void Draw(World& world, Renderer& renderer, glm::ivec2 screenSize) override {
    interface_.Draw(world, renderer, screenSize);
  }

 private:
  UiRenderer interface_;
};

}  // namespace engine
