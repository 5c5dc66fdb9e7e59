/*
 * Stores the curves and events of a clip and maps running time onto clip time. A curve is
 * identified by path, property and channel together.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(length), wrapMode_(wrapMode) {}

float AnimationClip::length() const {
  // A set length wins even when keys lie beyond it; otherwise the result grows as curves are
  // added.
  if (length_ > 0.0f) return length_;
  float last = 0.0f;
  for (const ClipCurve& c : curves_) last = std::max(last, c.curve.lastKeyTime());
  return last;
}

void AnimationClip::SetCurve(std::string path, AnimatedProperty property, AnimationCurve curve) {
  // A ramp from 0 to 1 would cross 0.5 midway and switch the object before its key.
  if (property == AnimatedProperty::Active) curve.SetInterpolation(KeyInterpolation::Constant);
  PutCurve({std::move(path), property, {}, std::move(curve)});
}

void AnimationClip::SetFloatCurve(std::string path, std::string channel, AnimationCurve curve) {
  PutCurve({std::move(path), AnimatedProperty::Float, std::move(channel), std::move(curve)});
}

void AnimationClip::PutCurve(ClipCurve curve) {
  for (ClipCurve& existing : curves_) {
    if (existing.path == curve.path && existing.property == curve.property && existing.channel == curve.channel) {
      existing.curve = std::move(curve.curve);
      return;
    }
  }
  curves_.push_back(std::move(curve));
}

void AnimationClip::AddEvent(float time, std::function<void()> callback, const Object* link) {
  // Uses the length at this moment, so without a set length the curves must be added first; on an
  // empty clip the event lands at 0.
  const float clamped = std::clamp(time, 0.0f, std::max(0.0f, length()));
  events_.push_back({clamped, std::move(callback), link ? link->id() : ObjectId{}});
}

float WrapClipTime(WrapMode mode, double time, float length) {
  if (!(length > 0.0f)) return 0.0f;
  switch (mode) {
    case WrapMode::Loop:
      // With length 2 and time 5, two whole loops are removed and 1 is left.
      return static_cast<float>(time - std::floor(time / length) * length);
    case WrapMode::PingPong: {
      // With length 2 and time 3, wrapped is 3 and the result is 2 - |3 - 2| = 1, on the way back.
      const double wrapped = time - std::floor(time / (2.0 * length)) * 2.0 * length;
      return static_cast<float>(length - std::fabs(wrapped - length));
    }
    case WrapMode::Once:
    case WrapMode::ClampForever:
      break;
  }
  return static_cast<float>(std::clamp(time, 0.0, static_cast<double>(length)));
}

}  // namespace engine
