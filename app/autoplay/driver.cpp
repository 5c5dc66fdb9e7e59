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
  RememberHoles(*view);
  const float move = StepTowards(view->lateral, ChooseLateral(*view));
  finger_.Drag(input, DragPixelsFor(move, view->pixelsPerStep));
}

void Driver::RememberHoles(RaceView& view) {
  for (KnownHole& hole : holes_) --hole.framesLeft;
  for (const float seen : view.holes) {
    auto known = std::find_if(holes_.begin(), holes_.end(), [seen](const KnownHole& h) { return h.lateral == seen; });
    if (known == holes_.end()) holes_.push_back({seen, kHoleMemoryFrames});
    else known->framesLeft = kHoleMemoryFrames;
  }
  holes_.erase(std::remove_if(holes_.begin(), holes_.end(), [](const KnownHole& h) { return h.framesLeft <= 0; }),
               holes_.end());
  view.holes.clear();
  for (const KnownHole& hole : holes_) view.holes.push_back(hole.lateral);
}

}  // namespace autoplay
