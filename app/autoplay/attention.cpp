/*
 * Passes the intended move through, except during a randomly started lapse, when one fixed drift
 * replaces it until the frames run out.
 */
#include "app/autoplay/attention.h"

#include <algorithm>
#include <cmath>

namespace autoplay {

float Attention::Move(float intended) {
  if (lapseFramesLeft_ == 0 && StartsLapse()) {
    const bool right = lastMove_ != 0.0f ? lastMove_ > 0.0f : std::bernoulli_distribution(0.5)(random_);
    drift_ = std::copysign(std::max(std::abs(lastMove_), kSlowestDrift), right ? 1.0f : -1.0f);
  }
  lookingAway_ = lapseFramesLeft_ > 0;
  if (lookingAway_) {
    --lapseFramesLeft_;
    return drift_;
  }
  lastMove_ = intended;
  return intended;
}

bool Attention::StartsLapse() {
  // 3 / 3600 is one chance in 1200 on each frame outside a lapse, about 20 seconds at 60 frames a
  // second.
  std::bernoulli_distribution starts(kLapsesPerMinute / (60.0 * 60.0));
  if (!starts(random_)) return false;
  std::uniform_int_distribution<int> length(kShortestLapseFrames, kLongestLapseFrames);
  lapseFramesLeft_ = length(random_);
  return true;
}

}  // namespace autoplay
