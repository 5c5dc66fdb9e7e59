// What the player is doing with fingers, mouse and keys this frame.
// Platforms and scripts push raw events between frames; BeginFrame turns them into the
// state game code reads. Positions are pixels with the origin at the bottom left, y up.
//
// The mouse acts as one finger (fingerId 0) while button 0 is held, and the first finger
// of a touch screen drives mouse button 0 and the mouse position, so code that reads
// either kind of pointer works everywhere. A platform that delivers real touches should
// not also deliver the mouse events its system synthesises from them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/key_names.h"
#include "engine/input/touch.h"

namespace engine {

class Input {
 public:
  static constexpr int kMaxTouches = 10;
  static constexpr int kMouseButtonCount = 3;
  static constexpr int kMouseFingerId = 0;
  // A second tap counts as a double tap when it begins this soon and this close to the first.
  static constexpr float kMultiTapSeconds = 0.3f;
  static constexpr float kMultiTapPixels = 40.0f;

  Input();

  // Feeding, between frames. Events are applied in the order pushed.
  void PushTouchDown(int fingerId, glm::vec2 position);
  void PushTouchMove(int fingerId, glm::vec2 position);
  void PushTouchUp(int fingerId, glm::vec2 position);
  void PushTouchCancel(int fingerId);
  void PushMouseButton(int button, bool down, glm::vec2 position);
  void PushMouseMove(glm::vec2 position);
  // Returns false (and ignores the event) when the name is not in KeyNames().
  bool PushKey(std::string_view name, bool down);
  // Wheel clicks; positive y scrolls up (away from the player), positive x to the right.
  void PushScroll(glm::vec2 delta);
  // Losing focus cancels every finger and releases every key and button, so nothing sticks.
  void PushFocus(bool focused);
  void SetMouseActsAsFinger(bool enabled);
  void SetScreenSize(int width, int height);

  // Called once per frame by the frame loop, before the game reads anything.
  void BeginFrame(float deltaTime);

  // Reading, during a frame. Touches keep the order in which their fingers went down.
  int touchCount() const { return touchCount_; }
  const Touch& GetTouch(int index) const;
  std::span<const Touch> touches() const { return {touches_.data(), static_cast<std::size_t>(touchCount_)}; }
  glm::vec2 mousePosition() const { return mousePosition_; }
  // Buttons 0 (left), 1 (right), 2 (middle); other numbers read as not pressed.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  // Names not in KeyNames() read as not pressed.
  bool GetKey(std::string_view name) const;
  bool GetKeyDown(std::string_view name) const;
  bool GetKeyUp(std::string_view name) const;
  glm::vec2 mouseScrollDelta() const { return scrollDelta_; }
  // A named axis of this frame's input. "Mouse ScrollWheel" is the wheel's clicks upwards,
  // a tenth per click (one step of a zoom by a tenth of the distance); names not known read 0.
  float GetAxis(std::string_view name) const;
  static constexpr float kScrollWheelAxisPerClick = 0.1f;
  bool hasFocus() const { return focused_; }
  // The window or page lost focus since the last frame, even when it has it back by now (a
  // platform that stops running frames while away hands both changes over at once).
  bool focusLostThisFrame() const { return focusLost_; }
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }

 private:
  enum class EventKind { TouchDown, TouchMove, TouchUp, TouchCancel, MouseButton, MouseMove, Key, Scroll, Focus };
  struct Event {
    EventKind kind;
    int code;  // finger id, mouse button or key index
    bool down;
    glm::vec2 vector;  // position, or scroll delta
    bool drivesOtherPointer = false;  // a finger that moves the mouse, or the mouse's finger
  };
  // A held-or-not control (key or mouse button) with its edges for this frame.
  struct Button {
    bool held = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
  };
  enum class Applied { Done, Deferred };

  void Push(EventKind kind, int code, bool down, glm::vec2 vector, bool drivesOtherPointer = false);
  void RetireAndAgeTouches();
  void Apply(const Event& event);
  Applied ApplyTouch(const Event& event);
  Applied ApplyButton(Button& button, bool down);
  void ApplyFocus(bool focused);
  void DriveOtherPointer(const Event& event);
  bool HasDeferred(const Event& event) const;
  void BeginTouch(int fingerId, glm::vec2 position);
  void MoveTouch(int slot, glm::vec2 position);
  void EndTouch(int slot, TouchPhase phase, glm::vec2 position);
  int FindTouch(int fingerId) const;
  static const Button& ButtonOrReleased(std::span<const Button> buttons, int index);

  std::array<Touch, kMaxTouches> touches_{};
  std::array<double, kMaxTouches> lastChangeTime_{};
  int touchCount_ = 0;
  std::array<Button, kMouseButtonCount> mouseButtons_{};
  std::array<Button, kKeyCount> keys_{};
  glm::vec2 mousePosition_{0.0f, 0.0f};
  glm::vec2 scrollDelta_{0.0f, 0.0f};
  bool focused_ = true;
  bool focusLost_ = false;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  double clock_ = 0.0;  // seconds of frames seen; double so long runs keep tap timing exact

  // Where the last finger was lifted, for counting quick repeated taps.
  double lastTapTime_ = -1.0;
  glm::vec2 lastTapPosition_{0.0f, 0.0f};
  int lastTapCount_ = 0;

  // Which pointer drives the other, as seen by the pushes (before BeginFrame applies them).
  bool mouseActsAsFinger_ = true;
  bool mouseFingerDown_ = false;
  int primaryFingerId_ = -1;

  // Events pushed since the last frame, and events held back from the last frame because
  // they would have undone something in the same frame (a press and release of one key).
  std::vector<Event> queued_;
  std::vector<Event> carried_;
  std::vector<Event> nextCarried_;
};

}  // namespace engine
