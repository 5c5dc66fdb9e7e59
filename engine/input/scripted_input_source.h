// Plays an input script into an Input, frame by frame, as a finger and keyboard would:
// the --input option of headless runs and the whole-game tests use it.
#pragma once

#include <array>
#include <cstddef>

#include <glm/vec2.hpp>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine {

class ScriptedInputSource {
 public:
  // A script's finger n is the game's finger id n; taps and unnumbered lines are finger 0.
  static constexpr int kFingerId = 0;

  // The screen size (pixels) turns the script's top-left fractions into bottom-left pixels.
  ScriptedInputSource(InputScript script, int screenWidth, int screenHeight);

  // Pushes the events of `frame`, and of any earlier frame not fed yet, before that frame's
  // Input::BeginFrame. A tap presses at its frame and lifts on the next, at the same point.
  // Returns true when the script asks to quit at one of those frames.
  [[nodiscard]] bool Feed(Input& input, int frame);

  // Every event has been pushed, including the lift of a last tap.
  bool finished() const { return next_ >= script_.events().size() && tapLiftFrame_ < 0; }

 private:
  glm::vec2 ToPixels(glm::vec2 fraction) const;
  void LiftTapUpTo(Input& input, int frame);

  InputScript script_;
  glm::vec2 screenSize_;
  std::size_t next_ = 0;
  std::array<glm::vec2, ScriptEvent::kFingerCount> fingerPositions_{};  // pixels, where each was last put
  int tapLiftFrame_ = -1;
};

}  // namespace engine
