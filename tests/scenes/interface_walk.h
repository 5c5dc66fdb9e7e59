// What the interface tests walk: the screen shapes the game is laid out for, and the objects
// under a canvas with their names as paths.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace scenes::testing {

// Phones from 9:16 to 9:21, and a landscape window.
inline constexpr glm::vec2 kScreenShapes[] = {{720, 1280}, {1080, 1920}, {1080, 2340},
                                              {1080, 2400}, {1080, 2520}, {1280, 720}};

// The objects under `at`, `at` itself and hidden ones included.
inline void Gather(engine::Transform& at, std::vector<engine::GameObject*>& out) {
  out.push_back(at.gameObject());
  for (engine::Transform* child : at.children()) Gather(*child, out);
}

inline std::string PathOf(const engine::GameObject& object) {
  const engine::Transform* parent = object.transform().parent();
  return parent ? PathOf(*parent->gameObject()) + "/" + object.name() : object.name();
}

// How far a rect may reach past the screen or into another rect: rounding, not a fault.
inline constexpr float kPixel = 0.5f;

// Screen rects (x, y, width, height) that share more than that sliver.
inline bool Overlap(const glm::vec4& a, const glm::vec4& b) {
  return a.x + a.z > b.x + kPixel && b.x + b.z > a.x + kPixel && a.y + a.w > b.y + kPixel && b.y + b.w > a.y + kPixel;
}

inline std::string ShapeName(glm::vec2 screen) {
  return std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y));
}

}  // namespace scenes::testing
