/*
 * Walks the script's events with a cursor, next_, and pushes those that are due into an Input.
 * Feed expects frames that do not go backwards, since an event is pushed once and the cursor never
 * returns. A tap is pushed as a touch down, and its lift stays pending in tapLiftFrame_.
 */
#include "engine/input/scripted_input_source.h"

#include <utility>

namespace engine {

ScriptedInputSource::ScriptedInputSource(InputScript script, int screenWidth, int screenHeight)
    : script_(std::move(script)),
      screenSize_(static_cast<float>(screenWidth), static_cast<float>(screenHeight)) {}

glm::vec2 ScriptedInputSource::ToPixels(glm::vec2 fraction) const {
  // Flips y: on a screen 800 high, 0.25 from the top becomes 600 from the bottom.
  return {fraction.x * screenSize_.x, (1.0f - fraction.y) * screenSize_.y};
}

void ScriptedInputSource::LiftTapUpTo(Input& input, int frame) {
  if (tapLiftFrame_ < 0 || frame < tapLiftFrame_) return;
  input.PushTouchUp(kFingerId, fingerPosition_);
  tapLiftFrame_ = -1;
}

bool ScriptedInputSource::Feed(Input& input, int frame) {
  using Kind = ScriptEvent::Kind;
  bool quit = false;
  // Lifts a tap from an earlier call even when this frame has no events of its own.
  LiftTapUpTo(input, frame);
  const auto& events = script_.events();
  for (; next_ < events.size() && events[next_].frame <= frame; ++next_) {
    const ScriptEvent& event = events[next_];
    // The lift of a tap comes before anything written for the frame after it.
    LiftTapUpTo(input, event.frame);
    switch (event.kind) {
      case Kind::TouchDown:
      case Kind::Tap:
        fingerPosition_ = ToPixels(event.point);
        input.PushTouchDown(kFingerId, fingerPosition_);
        if (event.kind == Kind::Tap) tapLiftFrame_ = event.frame + 1;
        break;
      case Kind::TouchMove:
        fingerPosition_ = ToPixels(event.point);
        input.PushTouchMove(kFingerId, fingerPosition_);
        break;
      // The script gives no position for a lift, so the finger goes up where it was last put.
      case Kind::TouchUp: input.PushTouchUp(kFingerId, fingerPosition_); break;
      case Kind::KeyDown: input.PushKey(event.key, true); break;
      case Kind::KeyUp: input.PushKey(event.key, false); break;
      // The loop carries on, so the other events due by this frame are still pushed.
      case Kind::Quit: quit = true; break;
    }
  }
  return quit;
}

}  // namespace engine
