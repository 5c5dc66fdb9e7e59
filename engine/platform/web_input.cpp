/*
 * Registers browser callbacks for the canvas and window and forwards what they report to the
 * engine's Input. Each callback receives the WebInput as its user pointer, unpacks the event and
 * calls the matching public method, which converts CSS positions with the last size given to
 * SetCanvasSize. Touch identifiers are swapped for small slots that last from touch start to end
 * or cancel, and held mouse buttons are remembered so that leaving the canvas can release them.
 */
#include "engine/platform/web_input.h"

#include <emscripten/html5.h>

#include "engine/input/key_names.h"

namespace engine {
namespace {

glm::vec2 Point(long x, long y) { return {static_cast<float>(x), static_cast<float>(y)}; }

// Returning true keeps the browser from scrolling, zooming and making mouse events of touches.
EM_BOOL OnTouch(int eventType, const EmscriptenTouchEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The event also lists fingers that are down but did not cause it; without this check they
    // would be reported again.
    if (touch.isChanged) input->Touch(eventType, touch.identifier, Point(touch.targetX, touch.targetY));
  }
  return EM_TRUE;
}

EM_BOOL OnMouse(int eventType, const EmscriptenMouseEvent* event, void* self) {
  auto* input = static_cast<WebInput*>(self);
  const glm::vec2 at = Point(event->targetX, event->targetY);
  // The browser numbers left, middle and right as 0, 1, 2, while the engine wants left, right and
  // middle, so 1 and 2 change places. Further buttons become -1 and are dropped.
  const int button = event->button == 0 ? 0 : event->button == 2 ? 1 : event->button == 1 ? 2 : -1;
  switch (eventType) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      if (button >= 0) input->MouseButton(button, true, at);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSEUP:
      if (button >= 0) input->MouseButton(button, false, at);
      return EM_TRUE;
    case EMSCRIPTEN_EVENT_MOUSELEAVE:
      input->MouseLeave(at);
      return EM_FALSE;
    default:
      input->MouseMove(at);
      return EM_FALSE;
  }
}

EM_BOOL OnKey(int eventType, const EmscriptenKeyboardEvent* event, void* self) {
  if (event->repeat) return EM_FALSE;
  static_cast<WebInput*>(self)->Key(event->code, eventType == EMSCRIPTEN_EVENT_KEYDOWN);
  return EM_FALSE;  // the page keeps its own keys (reload, developer tools)
}

// With pixel deltas, 100 pixels make one click: a deltaY of 200 becomes -2. Other modes are passed
// on undivided.
EM_BOOL OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
  // Browsers report the wheel in pixels or lines, downwards positive; the game counts clicks up.
  const float unit = event->deltaMode == DOM_DELTA_PIXEL ? 100.0f : 1.0f;
  static_cast<WebInput*>(self)->Scroll(
      glm::vec2(static_cast<float>(event->deltaX), static_cast<float>(-event->deltaY)) / unit);
  return EM_TRUE;
}

}  // namespace

// For letters, digits and function keys the result is a view into `code` itself ("KeyA" gives its
// last character), so it lasts only as long as the caller's text.
std::string_view KeyNameForWebCode(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z') return code.substr(3);
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9') return code.substr(5);
  // Function keys have the same name on both sides; the key table decides which of them exist.
  if (code.size() >= 2 && code[0] == 'F' && KeyIndex(code) >= 0) return code;
  struct Named {
    std::string_view code, name;
  };
  static constexpr Named kNamed[] = {{"Escape", "Escape"},       {"Space", "Space"},   {"Enter", "Return"},
                                     {"Backspace", "Backspace"}, {"Tab", "Tab"},       {"ArrowLeft", "Left"},
                                     {"ArrowRight", "Right"},    {"ArrowUp", "Up"},    {"ArrowDown", "Down"}};
  for (const auto& named : kNamed)
    if (named.code == code) return named.name;
  return {};
}

WebInput::WebInput(const char* selector, Input& input) : selector_(selector), input_(input) { Listen(true); }

WebInput::~WebInput() { Listen(false); }

// The page holds a raw pointer to this object while listening, so the destructor calls this with
// false, which replaces each callback with null. An event added here needs the same on and off
// forms.
void WebInput::Listen(bool on) {
  const char* canvas = selector_.c_str();
  void* self = on ? this : nullptr;
  emscripten_set_touchstart_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchmove_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchend_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, on ? OnTouch : nullptr);
  emscripten_set_mousedown_callback(canvas, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_mouseup_callback(canvas, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_mousemove_callback(canvas, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_mouseleave_callback(canvas, self, EM_TRUE, on ? OnMouse : nullptr);
  emscripten_set_wheel_callback(canvas, self, EM_TRUE, on ? OnWheel : nullptr);
  // Keys are taken from the window because a canvas without keyboard focus gets no key events.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnKey : nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, self, EM_TRUE, on ? OnKey : nullptr);
}

// For a 390x844 canvas with 1170x2532 pixels, (100, 44) becomes (300, 2400): y is (844 - 44) * 3,
// counted from the bottom.
glm::vec2 WebInput::ToPixels(glm::vec2 css) const {
  const glm::vec2 scale = glm::vec2(size_.pixels) / size_.css;
  return {css.x * scale.x, (size_.css.y - css.y) * scale.y};
}

void WebInput::Touch(int eventType, long identifier, glm::vec2 css) {
  // Only a touch start passes true; a later event whose finger has no slot is ignored.
  const int slot = fingers_.Find(identifier, eventType == EMSCRIPTEN_EVENT_TOUCHSTART);
  if (slot < 0) return;
  const glm::vec2 position = ToPixels(css);
  switch (eventType) {
    case EMSCRIPTEN_EVENT_TOUCHSTART: input_.PushTouchDown(slot, position); break;
    case EMSCRIPTEN_EVENT_TOUCHMOVE: input_.PushTouchMove(slot, position); break;
    case EMSCRIPTEN_EVENT_TOUCHEND:
      input_.PushTouchUp(slot, position);
      fingers_.Release(slot);
      break;
    // Of the four touch events listened for, only cancel is left here. It carries no position, and
    // like an end it must free the slot for later fingers.
    default:
      input_.PushTouchCancel(slot);
      fingers_.Release(slot);
      break;
  }
}

// `button` indexes the array unchecked, so callers have to filter out -1 first, as OnMouse does.
void WebInput::MouseButton(int button, bool down, glm::vec2 css) {
  buttonsHeld_[static_cast<std::size_t>(button)] = down;
  input_.PushMouseButton(button, down, ToPixels(css));
}

void WebInput::MouseMove(glm::vec2 css) { input_.PushMouseMove(ToPixels(css)); }

// Going through MouseButton also clears the held flag, so leaving again does not push a second
// release.
void WebInput::MouseLeave(glm::vec2 css) {
  // A button let go outside the canvas is never reported to it, so it is let go here.
  for (int button = 0; button < Input::kMouseButtonCount; ++button)
    if (buttonsHeld_[static_cast<std::size_t>(button)]) MouseButton(button, false, css);
}

void WebInput::Key(std::string_view code, bool down) const {
  const std::string_view name = KeyNameForWebCode(code);
  if (!name.empty()) input_.PushKey(name, down);
}

}  // namespace engine
