/*
 * Replays parsed script events as raw pushes on an Input, turning screen fractions into pixels.
 * The position in the event list only moves forward, so frames should be fed in rising order. A
 * tap becomes a press now and a remembered lift for a later frame.
 */
#include "engine/input/scripted_input_source.h"

#include <utility>

namespace engine {

ScriptedInputSource::ScriptedInputSource(InputScript script, int screenWidth, int screenHeight)
    : script_(std::move(script)),
      screenSize_(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) {}

glm::vec2 ScriptedInputSource::ToPixels(glm::vec2 fraction) const {
  // On an 800 by 600 screen, (0.25, 0.1) becomes (200, 540).
  return {fraction.x * screenSize_.x, (1.0f - fraction.y) * screenSize_.y};
}

void ScriptedInputSource::LiftTapUpTo(Input& input, int frame) {
  // Negative means no lift is pending; resetting to it below makes each tap lift once.
  if (tapLiftFrame_ < 0 || frame < tapLiftFrame_) return;
  input.PushTouchUp(kFingerId, fingerPositions_[kFingerId]);
  tapLiftFrame_ = -1;
}

bool ScriptedInputSource::Feed(Input& input, int frame) {
  using Kind = ScriptEvent::Kind;
  bool quit = false;
  // Without this call, a tap on the script's last line would never lift, as the loop has no event
  // left to run for.
  LiftTapUpTo(input, frame);
  const auto& events = script_.events();
  for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
    const ScriptEvent& event = events[next_];
    // The lift of a tap comes before anything written for the frame after it.
    LiftTapUpTo(input, event.frame);
    glm::vec2& position = fingerPositions_[static_cast<std::size_t>(event.finger)];
    switch (event.kind) {
      case Kind::TouchDown:
      case Kind::Tap:
        position = ToPixels(event.point);
        input.PushTouchDown(event.finger, position);
        if (event.kind == Kind::Tap) tapLiftFrame_ = event.frame + 1;
        break;
      case Kind::TouchMove:
        position = ToPixels(event.point);
        input.PushTouchMove(event.finger, position);
        break;
      // A lift has no point of its own, so it reuses the finger's stored position.
      case Kind::TouchUp: input.PushTouchUp(event.finger, position); break;
      case Kind::KeyDown: input.PushKey(event.key, true); break;
      case Kind::KeyUp: input.PushKey(event.key, false); break;
      case Kind::Wheel: input.PushScroll({0.0f, event.wheel}); break;
      case Kind::FocusOut: input.PushFocus(false); break;
      case Kind::FocusIn: input.PushFocus(true); break;
      // The loop goes on, so later events due by this frame are still pushed.
      case Kind::Quit: quit = true; break;
    }
  }
  return quit;
}

}  // namespace engine
