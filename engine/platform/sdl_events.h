// Turns SDL's window events into the engine's input: the mouse as one finger, real touches
// as fingers, keys by the engine's key names, the wheel, focus and window size.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/input/finger_slots.h"
#include "engine/input/input.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// The engine's name for an SDL key code, or empty when the game has no such key.
std::string_view KeyNameForSdlKey(std::int32_t keycode);

// What one event asks of the loop besides input.
enum class WindowRequest { None, Quit, Pause, Resume, Resize };

class SdlInputTranslator {
 public:
  explicit SdlInputTranslator(SDL_Window* window);
  // Pushes the event into `input`; positions become drawable pixels from the bottom left.
  WindowRequest Translate(const SDL_Event& event, Input& input);
  // Reads the window's point and pixel sizes again (after a resize or a DPI change).
  glm::ivec2 RefreshSize();
  glm::ivec2 drawableSize() const { return drawable_; }

 private:
  glm::vec2 FromWindowPoint(int x, int y) const;
  glm::vec2 FromFraction(float x, float y) const;

  SDL_Window* window_;
  glm::ivec2 points_{1, 1};
  glm::ivec2 drawable_{1, 1};
  FingerSlots fingers_;  // small finger ids for SDL's 64-bit ones
};

}  // namespace engine
