// Where an interface object sits on screen: its rect in its own layout units and the
// mapping from those units to screen pixels (bottom-left origin, y up, like touches).
#pragma once

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

namespace engine {

struct UiFrame {
  glm::vec2 min{0.0f};         // bottom-left corner of the rect, layout units
  glm::vec2 max{0.0f};         // top-right corner of the rect, layout units
  glm::mat3 toScreen{1.0f};    // layout units to screen pixels (rotation, scale, canvas scale)

  glm::vec2 size() const { return max - min; }
  glm::vec2 ToScreen(glm::vec2 local) const;
  // The screen point in layout units; false when the mapping cannot be undone (zero scale).
  bool ToLocal(glm::vec2 screen, glm::vec2& local) const;
  bool Contains(glm::vec2 screenPoint) const;
  // Counter-clockwise turn of the rect on screen, radians.
  float screenRotation() const;
  // Screen pixels per layout unit along the rect's own x and y.
  glm::vec2 screenScale() const;
};

}  // namespace engine
