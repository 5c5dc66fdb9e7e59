// Turns the page's events into the engine's input: touches on the canvas as fingers (the
// first one also drives the mouse, so it steers and taps), the mouse as one finger, keys by
// the engine's key names and the wheel. Positions become drawing pixels from the bottom left.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/finger_slots.h"
#include "engine/input/input.h"
#include "engine/platform/web_canvas.h"

namespace engine {

// The engine's name for a KeyboardEvent.code ("KeyA", "ArrowLeft", "Digit7"), or empty.
std::string_view KeyNameForWebCode(std::string_view code);

class WebInput {
 public:
  // Listens on the canvas (and on the window for keys); `input` must outlive this.
  WebInput(const char* selector, Input& input);
  ~WebInput();
  WebInput(const WebInput&) = delete;
  WebInput& operator=(const WebInput&) = delete;

  void SetCanvasSize(const CanvasSize& size) { size_ = size; }

  // Called from the page's event callbacks.
  void Touch(int eventType, long identifier, glm::vec2 css);
  void MouseButton(int button, bool down, glm::vec2 css);
  void MouseMove(glm::vec2 css);
  void MouseLeave(glm::vec2 css);
  void Key(std::string_view code, bool down) const;
  void Scroll(glm::vec2 delta) { input_.PushScroll(delta); }

 private:
  void Listen(bool on);
  glm::vec2 ToPixels(glm::vec2 css) const;

  std::string selector_;
  Input& input_;
  CanvasSize size_;
  std::array<bool, Input::kMouseButtonCount> buttonsHeld_{};
  FingerSlots fingers_;  // small finger ids for the browser's touch identifiers
};

}  // namespace engine
