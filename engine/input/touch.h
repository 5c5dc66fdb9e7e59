// One finger on the screen as the game reads it each frame.
// Positions are in pixels with the origin at the bottom left of the screen, y pointing up.
#pragma once

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase {
  Began,       // the finger went down this frame
  Moved,       // the finger moved since last frame
  Stationary,  // the finger is down and did not move since last frame
  Ended,       // the finger was lifted; reported for exactly one frame
  Canceled,    // the system took the finger away (focus lost); reported for one frame
};

const char* TouchPhaseName(TouchPhase phase);

struct Touch {
  int fingerId = 0;                      // stable while the finger stays down
  glm::vec2 position{0.0f, 0.0f};        // pixels, bottom-left origin
  glm::vec2 deltaPosition{0.0f, 0.0f};   // movement since last frame, pixels
  TouchPhase phase = TouchPhase::Began;  // what happened to this finger this frame
  float deltaTime = 0.0f;                // seconds since this finger last began or moved
  int tapCount = 1;                      // 2 for a quick second tap near the first, and so on
};

}  // namespace engine
