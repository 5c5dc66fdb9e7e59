// The input state a frame reads. Sections, in order: feeding events (touches, mouse, keys,
// focus, screen size); the frame (applying events, the mouse and its finger following each
// other, touches beginning, moving and ending); reading (touches, buttons, axes).
#include "engine/input/input.h"

#include <stdexcept>
#include <string>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Enough for a busy frame of a ten-finger touch screen; more only costs a reallocation.
constexpr std::size_t kReservedEvents = 256;

// A touch that is over keeps its slot until the next BeginFrame, so that the game can read its
// last phase. Code that finds a slot must therefore also ask whether its touch is over.
bool IsOver(TouchPhase phase) { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

}  // namespace

Input::Input() {
  queued_.reserve(kReservedEvents);
  carried_.reserve(kReservedEvents);
  nextCarried_.reserve(kReservedEvents);
}

// ---- feeding ----

void Input::Push(EventKind kind, int code, bool down, glm::vec2 vector, bool drivesOtherPointer) {
  // Nothing the game reads changes here. The event waits in queued_ until BeginFrame applies it,
  // so the input holds still for a whole frame.
  queued_.push_back({kind, code, down, vector, drivesOtherPointer});
}

// The finger that goes down while no other is primary drives the mouse. When it lifts, fingers
// still down do not take over; the next one to go down does.
void Input::PushTouchDown(int fingerId, glm::vec2 position) {
  const bool primary = primaryFingerId_ < 0;
  if (primary) primaryFingerId_ = fingerId;
  Push(EventKind::TouchDown, fingerId, true, position, primary);
}

void Input::PushTouchMove(int fingerId, glm::vec2 position) {
  Push(EventKind::TouchMove, fingerId, true, position, fingerId == primaryFingerId_);
}

void Input::PushTouchUp(int fingerId, glm::vec2 position) {
  // The primary finger is settled as events are pushed, not as they are applied, so each event
  // carries the answer that held at its place in the order.
  const bool primary = fingerId == primaryFingerId_;
  if (primary) primaryFingerId_ = -1;
  Push(EventKind::TouchUp, fingerId, false, position, primary);
}

void Input::PushTouchCancel(int fingerId) {
  const bool primary = fingerId == primaryFingerId_;
  if (primary) primaryFingerId_ = -1;
  Push(EventKind::TouchCancel, fingerId, false, {}, primary);
}

void Input::PushMouseButton(int button, bool down, glm::vec2 position) {
  // Apply uses the code as an index into mouseButtons_ without a check, so a button out of range
  // has to stop here.
  if (button < 0 || button >= kMouseButtonCount) return;
  // Only a real change of the left button drives the finger. A second press while the finger is
  // down, or a release after focus was lost, still reaches the mouse button but leaves the finger
  // alone.
  const bool finger = button == 0 && mouseActsAsFinger_ && down != mouseFingerDown_;
  if (finger) mouseFingerDown_ = down;
  Push(EventKind::MouseButton, button, down, position, finger);
}

void Input::PushMouseMove(glm::vec2 position) {
  Push(EventKind::MouseMove, 0, false, position, mouseFingerDown_);
}

bool Input::PushKey(std::string_view name, bool down) {
  const int key = KeyIndex(name);
  if (key < 0) return false;
  Push(EventKind::Key, key, down, {});
  return true;
}

void Input::PushScroll(glm::vec2 delta) { Push(EventKind::Scroll, 0, false, delta); }

void Input::PushFocus(bool focused) {
  Push(EventKind::Focus, 0, focused, {});
  if (focused) return;
  // Both pointers are forgotten at once, so moves and releases pushed after the loss drive
  // nothing. The touches and buttons themselves are let go when the event is applied.
  mouseFingerDown_ = false;
  primaryFingerId_ = -1;
}

void Input::SetMouseActsAsFinger(bool enabled) {
  // A finger held by the mouse would otherwise stay down for ever.
  if (!enabled && mouseFingerDown_) {
    mouseFingerDown_ = false;
    // This cancel does not drive the mouse: button 0 stays held until its own release arrives.
    Push(EventKind::TouchCancel, kMouseFingerId, false, {});
  }
  mouseActsAsFinger_ = enabled;
}

void Input::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

// ---- the frame ----

void Input::BeginFrame(float deltaTime) {
  // The clock moves first, so that touches which begin, move or end below are stamped with this
  // frame's time.
  clock_ += deltaTime;
  RetireAndAgeTouches();
  for (auto& button : mouseButtons_) button.pressedThisFrame = button.releasedThisFrame = false;
  for (auto& key : keys_) key.pressedThisFrame = key.releasedThisFrame = false;
  scrollDelta_ = {0.0f, 0.0f};
  focusLost_ = false;

  // Events held over from the last frame are older than the queued ones and go first. Apply puts
  // what must wait again into nextCarried_, a separate list, because carried_ is being walked
  // here; the swap then makes it the next frame's carried_.
  for (const Event& event : carried_) Apply(event);
  for (const Event& event : queued_) Apply(event);
  carried_.swap(nextCarried_);
  nextCarried_.clear();
  queued_.clear();
}

// Drops the touches that ended last frame and closes the gaps in place, keeping their order. With
// touches A, B, C and B over, C moves from slot 2 to slot 1, and its change time has to move with
// it. A slot number is thus good for one frame only; the finger id is what lasts.
void Input::RetireAndAgeTouches() {
  int kept = 0;
  for (int i = 0; i < touchCount_; ++i) {
    if (IsOver(touches_[i].phase)) continue;
    Touch& touch = touches_[kept] = touches_[i];
    lastChangeTime_[kept] = lastChangeTime_[i];
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {0.0f, 0.0f};
    // Time since the touch last began or moved, so it grows while the finger rests.
    touch.deltaTime = static_cast<float>(clock_ - lastChangeTime_[kept]);
    ++kept;
  }
  touchCount_ = kept;
}

void Input::Apply(const Event& event) {
  // Once one event of a finger, key or button waits for the next frame, the later ones
  // wait too, so that they still happen in the order they were pushed.
  if (HasDeferred(event)) {
    nextCarried_.push_back(event);
    return;
  }
  Applied applied = Applied::Done;
  switch (event.kind) {
    case EventKind::TouchDown:
    case EventKind::TouchMove:
    case EventKind::TouchUp:
    case EventKind::TouchCancel: applied = ApplyTouch(event); break;
    case EventKind::MouseButton:
      applied = ApplyButton(mouseButtons_[event.code], event.down);
      // The position belongs to the click, so it counts only if the click took effect in this
      // frame.
      if (applied == Applied::Done) mousePosition_ = event.vector;
      break;
    case EventKind::MouseMove: mousePosition_ = event.vector; break;
    case EventKind::Key: applied = ApplyButton(keys_[event.code], event.down); break;
    case EventKind::Scroll: scrollDelta_ += event.vector; break;
    case EventKind::Focus: ApplyFocus(event.down); break;
  }
  if (applied == Applied::Deferred)
    nextCarried_.push_back(event);
  else if (event.drivesOtherPointer)
    DriveOtherPointer(event);
}

// The other pointer follows only once this event has taken effect, so that the mouse and
// the mouse's finger agree in every frame, even when part of a frame waits for the next.
void Input::DriveOtherPointer(const Event& event) {
  switch (event.kind) {
    case EventKind::TouchDown:
    case EventKind::TouchUp: Apply({EventKind::MouseButton, 0, event.down, event.vector}); break;
    case EventKind::TouchMove: Apply({EventKind::MouseMove, 0, false, event.vector}); break;
    // A cancel carries no position, so the button is released where the mouse already is.
    case EventKind::TouchCancel: Apply({EventKind::MouseButton, 0, false, mousePosition_}); break;
    case EventKind::MouseButton:
      Apply({event.down ? EventKind::TouchDown : EventKind::TouchUp, kMouseFingerId, event.down, event.vector});
      break;
    case EventKind::MouseMove: Apply({EventKind::TouchMove, kMouseFingerId, true, event.vector}); break;
    default: break;
  }
}

// Events wait only behind others of the same finger, button or key: a deferred release of key 5
// holds back the next press of key 5, but not key 6. Mouse moves, scrolling and focus belong to no
// group and never wait.
bool Input::HasDeferred(const Event& event) const {
  const auto group = [](EventKind kind) {
    switch (kind) {
      case EventKind::TouchDown:
      case EventKind::TouchMove:
      case EventKind::TouchUp:
      case EventKind::TouchCancel: return 0;
      case EventKind::MouseButton: return 1;
      case EventKind::Key: return 2;
      default: return -1;
    }
  };
  const int eventGroup = group(event.kind);
  if (eventGroup < 0) return false;
  for (const Event& waiting : nextCarried_)
    if (group(waiting.kind) == eventGroup && waiting.code == event.code) return true;
  return false;
}

// Down, up and down again of one finger in a single frame spread over three: Began in the first;
// in the second the lift shows as Ended while the new press waits; in the third the slot has been
// retired and the press begins a new touch.
Input::Applied Input::ApplyTouch(const Event& event) {
  const int slot = FindTouch(event.code);
  if (event.kind == EventKind::TouchDown) {
    if (slot < 0) {
      // With every slot taken the press is dropped. Later moves and the lift of that finger find
      // no slot and do nothing.
      if (touchCount_ < kMaxTouches) BeginTouch(event.code, event.vector);
      return Applied::Done;
    }
    // The same finger lifted this frame: its new press has to wait for the lift to be seen.
    if (IsOver(touches_[slot].phase)) return Applied::Deferred;
    MoveTouch(slot, event.vector);
    return Applied::Done;
  }
  if (slot < 0 || IsOver(touches_[slot].phase)) return Applied::Done;
  if (event.kind == EventKind::TouchMove) {
    MoveTouch(slot, event.vector);
    return Applied::Done;
  }
  // A finger that went down this frame is lifted next frame, so the press is never lost.
  if (touches_[slot].phase == TouchPhase::Began) return Applied::Deferred;
  if (event.kind == EventKind::TouchUp)
    EndTouch(slot, TouchPhase::Ended, event.vector);
  else
    EndTouch(slot, TouchPhase::Canceled, touches_[slot].position);
  return Applied::Done;
}

// Keeps a press and a release of one button out of the same frame, so a quick click reads as down
// in one frame and up in the next.
Input::Applied Input::ApplyButton(Button& button, bool down) {
  if (down) {
    if (button.held) return Applied::Done;  // key repeat
    if (button.releasedThisFrame) return Applied::Deferred;
    button.held = button.pressedThisFrame = true;
    return Applied::Done;
  }
  // A late release, such as one that arrives after lost focus already let the button go, changes
  // nothing.
  if (!button.held) return Applied::Done;
  if (button.pressedThisFrame) return Applied::Deferred;
  button.held = false;
  button.releasedThisFrame = true;
  return Applied::Done;
}

void Input::ApplyFocus(bool focused) {
  focused_ = focused;
  if (focused) return;
  // Set for this frame only, as BeginFrame clears it, while focused_ keeps its value until the
  // next focus event.
  focusLost_ = true;
  const int count = touchCount_;
  // Cancels go through Apply so that the usual waiting holds: a finger that began this frame is
  // canceled in the next one. They change phases but free no slots, so the indexes stay good
  // during the loop.
  for (int i = 0; i < count; ++i) Apply({EventKind::TouchCancel, touches_[i].fingerId, false, {}});
  for (int b = 0; b < kMouseButtonCount; ++b)
    if (mouseButtons_[b].held) Apply({EventKind::MouseButton, b, false, mousePosition_});
  for (int k = 0; k < kKeyCount; ++k)
    if (keys_[k].held) Apply({EventKind::Key, k, false, {}});
}

void Input::BeginTouch(int fingerId, glm::vec2 position) {
  // A tap repeats the last one when it starts soon enough after that one's lift and near enough to
  // it, whichever finger made it. A negative lastTapTime_ means there is no tap to follow.
  const bool repeatsLastTap = lastTapTime_ >= 0.0 && clock_ - lastTapTime_ <= kMultiTapSeconds &&
                              glm::distance(position, lastTapPosition_) <= kMultiTapPixels;
  const int slot = touchCount_++;
  touches_[slot] = Touch{fingerId, position, {0.0f, 0.0f}, TouchPhase::Began, 0.0f,
                         repeatsLastTap ? lastTapCount_ + 1 : 1};
  lastChangeTime_[slot] = clock_;
}

// Several moves in one frame add up: from x 10 to 14 and then 20 gives a delta of 4 + 6 = 10. A
// move to the same place leaves the touch Stationary.
void Input::MoveTouch(int slot, glm::vec2 position) {
  Touch& touch = touches_[slot];
  if (position == touch.position) return;
  // A finger that just went down reports where it is now, with no movement yet.
  if (touch.phase != TouchPhase::Began) {
    touch.deltaPosition += position - touch.position;
    touch.phase = TouchPhase::Moved;
    lastChangeTime_[slot] = clock_;
  }
  touch.position = position;
}

void Input::EndTouch(int slot, TouchPhase phase, glm::vec2 position) {
  Touch& touch = touches_[slot];
  // The way from the last known position to the lift still counts as movement. A cancel passes the
  // touch's own position and so adds none.
  touch.deltaPosition += position - touch.position;
  touch.position = position;
  touch.phase = phase;
  if (phase == TouchPhase::Ended) {
    lastTapTime_ = clock_;
    lastTapPosition_ = position;
    lastTapCount_ = touch.tapCount;
  } else {
    // A canceled touch is no tap, so the next press counts from 1 again.
    lastTapTime_ = -1.0;
  }
}

int Input::FindTouch(int fingerId) const {
  for (int i = 0; i < touchCount_; ++i)
    if (touches_[i].fingerId == fingerId) return i;
  return -1;
}

// ---- reading ----

const Touch& Input::GetTouch(int index) const {
  // Unlike the button and key reads, a bad index throws. The reference is to the live slot, which
  // the next BeginFrame may give to another touch.
  if (index < 0 || index >= touchCount_)
    throw std::out_of_range("Input::GetTouch(" + std::to_string(index) + ") with " +
                            std::to_string(touchCount_) + " touches this frame");
  return touches_[index];
}

// An unknown button, or a key name for which KeyIndex gives a negative number, reads as never
// pressed, so callers need no check.
const Input::Button& Input::ButtonOrReleased(std::span<const Button> buttons, int index) {
  static const Button released;
  if (index < 0 || index >= static_cast<int>(buttons.size())) return released;
  return buttons[index];
}

bool Input::GetMouseButton(int button) const { return ButtonOrReleased(mouseButtons_, button).held; }
bool Input::GetMouseButtonDown(int button) const { return ButtonOrReleased(mouseButtons_, button).pressedThisFrame; }
bool Input::GetMouseButtonUp(int button) const { return ButtonOrReleased(mouseButtons_, button).releasedThisFrame; }
bool Input::GetKey(std::string_view name) const { return ButtonOrReleased(keys_, KeyIndex(name)).held; }
bool Input::GetKeyDown(std::string_view name) const { return ButtonOrReleased(keys_, KeyIndex(name)).pressedThisFrame; }
bool Input::GetKeyUp(std::string_view name) const { return ButtonOrReleased(keys_, KeyIndex(name)).releasedThisFrame; }

float Input::GetAxis(std::string_view name) const {
  // The wheel is the only axis known here; other names read as 0. The delta is the sum of this
  // frame's scroll events.
  return name == "Mouse ScrollWheel" ? scrollDelta_.y * kScrollWheelAxisPerClick : 0.0f;
}

}  // namespace engine
