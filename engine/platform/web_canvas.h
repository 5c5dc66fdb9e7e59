// The page's canvas the game draws on: sized to the screen in real device pixels, with a
// WebGL2 context for the same renderer and shaders as the desktop's GL ES 3.0.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gl_context.h"

namespace engine {

struct CanvasSize {
  glm::vec2 css{1.0f};      // the canvas on the page, CSS pixels (where touches land)
  glm::ivec2 pixels{1, 1};  // its drawing buffer: CSS size times the device pixel ratio
};

// Gives the canvas a drawing buffer as sharp as the screen and returns both sizes.
CanvasSize FitCanvas(const char* selector);

// A WebGL2 context on the canvas; without WebGL2 the error says so in a player's words.
GlContextResult CreateWebGlContext(const char* selector);

}  // namespace engine
