/*
 * Translates one SDL event at a time: input events are pushed into the engine's Input, while
 * window events come back as a request that the caller has to carry out. Positions are scaled from
 * window points or touch fractions to drawable pixels and flipped, because SDL counts y downwards.
 * Both conversions use the sizes stored by the last RefreshSize. Translate does not call it, so
 * after a Resize request the caller must do so for later positions to fit the window.
 */
#include "engine/platform/sdl_events.h"

#include <algorithm>

#include <SDL2/SDL.h>

#include "engine/input/key_names.h"

namespace engine {

// Letters, digits and function keys are found by adding the key's distance from the first of its
// run to that first key's index, so KeyNames() must keep each run together and in order: SDLK_c is
// two after SDLK_a and takes the name two after "A".
std::string_view KeyNameForSdlKey(std::int32_t keycode) {
  const auto names = KeyNames();
  if (keycode >= SDLK_a && keycode <= SDLK_z) return names[static_cast<std::size_t>(KeyIndex("A") + (keycode - SDLK_a))];
  if (keycode >= SDLK_0 && keycode <= SDLK_9) return names[static_cast<std::size_t>(KeyIndex("0") + (keycode - SDLK_0))];
  if (keycode >= SDLK_F1 && keycode <= SDLK_F12)
    return names[static_cast<std::size_t>(KeyIndex("F1") + (keycode - SDLK_F1))];
  switch (keycode) {
    case SDLK_ESCAPE: return "Escape";
    case SDLK_SPACE: return "Space";
    case SDLK_RETURN: return "Return";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_TAB: return "Tab";
    case SDLK_LEFT: return "Left";
    case SDLK_RIGHT: return "Right";
    case SDLK_UP: return "Up";
    case SDLK_DOWN: return "Down";
    default: return {};
  }
}

SdlInputTranslator::SdlInputTranslator(SDL_Window* window) : window_(window) { RefreshSize(); }

glm::ivec2 SdlInputTranslator::RefreshSize() {
  SDL_GetWindowSize(window_, &points_.x, &points_.y);
  SDL_GL_GetDrawableSize(window_, &drawable_.x, &drawable_.y);
  // A size of zero would make FromWindowPoint divide by zero, so both sizes stay at least 1.
  points_ = glm::ivec2(std::max(points_.x, 1), std::max(points_.y, 1));
  drawable_ = glm::ivec2(std::max(drawable_.x, 1), std::max(drawable_.y, 1));
  return drawable_;
}

// With 800x600 points and a 1600x1200 drawable, point (100, 150) becomes (200, 900): x doubles,
// and y is (600 - 150) * 2.
glm::vec2 SdlInputTranslator::FromWindowPoint(int x, int y) const {
  const glm::vec2 scale = glm::vec2(drawable_) / glm::vec2(points_);
  return {static_cast<float>(x) * scale.x, static_cast<float>(points_.y - y) * scale.y};
}

glm::vec2 SdlInputTranslator::FromFraction(float x, float y) const {
  return {x * static_cast<float>(drawable_.x), (1.0f - y) * static_cast<float>(drawable_.y)};
}

WindowRequest SdlInputTranslator::Translate(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT: return WindowRequest::Quit;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) return WindowRequest::Resize;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return WindowRequest::Pause;
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return WindowRequest::Resume;
      return WindowRequest::None;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key repeats its down event; passing those on would look like new presses.
      if (event.key.repeat != 0) return WindowRequest::None;
      if (event.key.keysym.sym == SDLK_ESCAPE && event.type == SDL_KEYDOWN) return WindowRequest::Quit;
      const std::string_view name = KeyNameForSdlKey(event.key.keysym.sym);
      if (!name.empty()) input.PushKey(name, event.type == SDL_KEYDOWN);
      return WindowRequest::None;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // SDL also reports a touch screen's fingers as the mouse; those arrive as touches.
      if (event.button.which == SDL_TOUCH_MOUSEID) return WindowRequest::None;
      const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                         : event.button.button == SDL_BUTTON_RIGHT ? 1
                         : event.button.button == SDL_BUTTON_MIDDLE ? 2
                                                                     : -1;
      if (button >= 0)
        input.PushMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN, FromWindowPoint(event.button.x, event.button.y));
      return WindowRequest::None;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) input.PushMouseMove(FromWindowPoint(event.motion.x, event.motion.y));
      return WindowRequest::None;
    case SDL_MOUSEWHEEL: {
      // SDL's flipped direction carries the opposite sign, so multiplying by -1 gives both kinds
      // of wheel the same meaning.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input.PushScroll(glm::vec2(static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)) * flip);
      return WindowRequest::None;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Only a finger going down passes true here; an event whose finger gets no slot is dropped.
      const int slot = fingers_.Find(event.tfinger.fingerId, event.type == SDL_FINGERDOWN);
      if (slot < 0) return WindowRequest::None;
      const glm::vec2 position = FromFraction(event.tfinger.x, event.tfinger.y);
      if (event.type == SDL_FINGERDOWN) input.PushTouchDown(slot, position);
      if (event.type == SDL_FINGERMOTION) input.PushTouchMove(slot, position);
      if (event.type == SDL_FINGERUP) {
        // The up event needs the slot, so it is released only afterwards.
        input.PushTouchUp(slot, position);
        fingers_.Release(slot);
      }
      return WindowRequest::None;
    }
    default: return WindowRequest::None;
  }
}

}  // namespace engine
