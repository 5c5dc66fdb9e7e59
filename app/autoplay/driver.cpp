/*
 * Turns the scene into touch events, with buttons going before steering. Taps and steering share
 * one finger id, so the steering finger is lifted before a tap goes down. A steering move runs
 * from the race view through the remembered gaps, the lane choice and the attention to a drag in
 * pixels.
 */
#include "app/autoplay/driver.h"

#include <algorithm>

#include "app/autoplay/button_finder.h"
#include "app/autoplay/lane_choice.h"

namespace autoplay {

void Driver::BeforeFrame(engine::World& world, engine::Input& input) {
  if (PressButtons(world, input)) return;
  Steer(world, input);
}

bool Driver::PressButtons(engine::World& world, engine::Input& input) {
  if (tapping_) {
    input.PushTouchUp(SteeringFinger::kFingerId, tapPoint_);
    tapping_ = false;
    waitFrames_ = kAfterTapFrames;
    return true;
  }
  if (waitFrames_ > 0) --waitFrames_;
  const auto button = buttons_.ButtonToTap(world);
  if (!button) {
    readingFrames_ = 0;
    return false;
  }
  finger_.Lift(input);
  // Frames spent waiting count as reading too, so after a tap the 60-frame wait decides, not the
  // sum of both.
  if (++readingFrames_ < kReadingFrames || waitFrames_ > 0) return true;
  tapPoint_ = *button;
  input.PushTouchDown(SteeringFinger::kFingerId, tapPoint_);
  tapping_ = true;
  readingFrames_ = 0;
  return true;
}

void Driver::Steer(engine::World& world, engine::Input& input) {
  auto view = SeeRace(world);
  if (!view || !view->racing) return finger_.Lift(input);
  RememberGaps(*view);
  const float move = attention_.Move(StepTowards(view->lateral, ChooseLateral(*view)));
  finger_.Drag(input, DragPixelsFor(move, view->pixelsPerStep));
}

void Driver::RememberGaps(RaceView& view) {
  // A gap counts until the car is past it; a new race starts from none.
  constexpr float kPassed = 0.5f;
  gaps_.erase(std::remove_if(gaps_.begin(), gaps_.end(),
                             [&view](const RoadGap& gap) {
                               // Gaps are probed at most 3 units ahead, so one more than 10 ahead
                               // means the distance has jumped back, as in a new race.
                               return gap.distance < view.distance - kPassed || gap.distance > view.distance + 10.0f;
                             }),
              gaps_.end());
  gaps_.insert(gaps_.end(), view.gaps.begin(), view.gaps.end());
  view.gaps = gaps_;
}

}  // namespace autoplay
