/*
 * Tracks one touch and its last position, so that moves and the final lift carry on from where the
 * finger was.
 */
#include "app/autoplay/steering_finger.h"

namespace autoplay {

void SteeringFinger::Drag(engine::Input& input, float pixels) {
  const float width = static_cast<float>(input.screenWidth());
  if (!down_) {
    position_ = {0.5f * width, kHoldHeight * static_cast<float>(input.screenHeight())};
    input.PushTouchDown(kFingerId, position_);
    down_ = true;
    return;
  }
  if (pixels == 0.0f) return;
  const float x = position_.x + pixels;
  // This move is dropped; the next Drag finds the finger up and puts it down in the middle.
  if (x < kSideMargin * width || x > (1.0f - kSideMargin) * width) return Lift(input);
  position_.x = x;
  input.PushTouchMove(kFingerId, position_);
}

void SteeringFinger::Lift(engine::Input& input) {
  if (!down_) return;
  input.PushTouchUp(kFingerId, position_);
  down_ = false;
}

}  // namespace autoplay
