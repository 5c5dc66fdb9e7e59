/*
 * Keeps keyframes sorted by time, with no two at the same time, and interpolates between the pair
 * around a given time. AddKey recomputes the slopes after each change, so Evaluate only has to
 * search and blend. The slopes sit in a vector parallel to the keys.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return {{startTime, startValue, KeyInterpolation::Linear}, {endTime, endValue, KeyInterpolation::Linear}};
}

AnimationCurve AnimationCurve::Smooth(float startTime, float startValue, float endTime, float endValue) {
  return {{startTime, startValue, KeyInterpolation::Smooth}, {endTime, endValue, KeyInterpolation::Smooth}};
}

// One key is enough, because Evaluate holds the end values outside the keys.
AnimationCurve AnimationCurve::Constant(float value) { return {{0.0f, value, KeyInterpolation::Constant}}; }

void AnimationCurve::AddKey(const Keyframe& key) {
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float time) { return k.time < time; });
  if (at != keys_.end() && at->time == key.time) {
    *at = key;
  } else {
    keys_.insert(at, key);
  }
  ComputeTangents();
}

void AnimationCurve::SetInterpolation(KeyInterpolation interpolation) {
  for (Keyframe& key : keys_) key.interpolation = interpolation;
}

// End keys stay flat so that a two-key smooth curve eases in and out; inner keys take the
// slope between their neighbours, which keeps the curve free of kinks.
void AnimationCurve::ComputeTangents() {
  tangents_.assign(keys_.size(), 0.0f);
  for (size_t i = 1; i + 1 < keys_.size(); ++i) {
    // Key times are distinct, so span is above zero. For values 0, 2, 2 at times 0, 1, 2 the
    // middle slope is (2 - 0) / 2 = 1.
    const float span = keys_[i + 1].time - keys_[i - 1].time;
    tangents_[i] = (keys_[i + 1].value - keys_[i - 1].value) / span;
  }
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // A time equal to a key's own picks that key as from, so a held value changes exactly on its
  // key.
  const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                     [](float t, const Keyframe& k) { return t < k.time; });
  const size_t i = static_cast<size_t>(next - keys_.begin()) - 1;
  const Keyframe& from = keys_[i];
  const Keyframe& to = keys_[i + 1];
  const float span = to.time - from.time;
  const float u = (time - from.time) / span;
  switch (from.interpolation) {
    case KeyInterpolation::Constant:
      return from.value;
    case KeyInterpolation::Linear:
      return from.value + (to.value - from.value) * u;
    case KeyInterpolation::Smooth:
      break;
  }
  // Cubic Hermite weights. Slopes are per second, so they are multiplied by span to fit u. With
  // flat ends going from 0 to 1, u = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  const float u2 = u * u;
  const float u3 = u2 * u;
  return (2 * u3 - 3 * u2 + 1) * from.value + (u3 - 2 * u2 + u) * span * tangents_[i] +
         (-2 * u3 + 3 * u2) * to.value + (u3 - u2) * span * tangents_[i + 1];
}

}  // namespace engine
