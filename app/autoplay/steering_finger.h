// The autoplay driver's one finger on the screen: held down low in the middle while it
// steers, slid sideways by the drag asked for, and lifted and put back when it would slide
// off the screen (the controller re-anchors a new touch without moving the car).
#pragma once

#include <glm/vec2.hpp>

#include "engine/input/input.h"

namespace autoplay {

class SteeringFinger {
 public:
  static constexpr int kFingerId = 0;
  static constexpr float kHoldHeight = 0.3f;  // fraction of the screen from the bottom, clear of the panels
  static constexpr float kSideMargin = 0.1f;  // fraction of the width the finger keeps from either side

  // Puts the finger down when it is up; otherwise slides it by `pixels` (positive: right).
  void Drag(engine::Input& input, float pixels);
  void Lift(engine::Input& input);
  bool down() const { return down_; }
  glm::vec2 position() const { return position_; }

 private:
  bool down_ = false;
  glm::vec2 position_{0.0f};  // pixels from the bottom left
};

}  // namespace autoplay
