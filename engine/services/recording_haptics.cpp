/*
 * Turns each request into a HapticCall with its values clamped, and passes it to Record, which
 * stores it and then tells the listener.
 */
#include "engine/services/recording_haptics.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {
namespace {

// Values come from scene fields; a NaN or out-of-range one must not reach a motor later.
float Clamped(float value, float low, float high) {
  // Written as a negation because every comparison with NaN is false: NaN gives low, as does -2
  // for the range 0 to 1.
  if (!(value >= low)) return low;
  return std::min(value, high);
}

}  // namespace

std::string_view HapticCall::name() const {
  switch (kind) {
    case Kind::Pattern: return HapticPatternName(pattern);
    case Kind::ContinuousStart: return "continuous";
    case Kind::ContinuousStop: return "continuous_stop";
  }
  return "continuous";
}

RecordingHaptics::RecordingHaptics(Listener listener) : listener_(std::move(listener)) { calls_.reserve(kKeptCalls); }

void RecordingHaptics::Play(HapticPattern pattern) {
  HapticCall call;
  call.pattern = pattern;
  Record(call);
}

void RecordingHaptics::StartContinuous(float intensity, float sharpness, float duration) {
  HapticCall call;
  call.kind = HapticCall::Kind::ContinuousStart;
  call.intensity = Clamped(intensity, 0.0f, 1.0f);
  call.sharpness = Clamped(sharpness, 0.0f, 1.0f);
  // The upper limit turns an infinite duration into the largest finite one.
  call.duration = Clamped(duration, 0.0f, std::numeric_limits<float>::max());
  Record(call);
}

void RecordingHaptics::StopContinuous() {
  HapticCall call;
  call.kind = HapticCall::Kind::ContinuousStop;
  Record(call);
}

void RecordingHaptics::Record(const HapticCall& call) {
  // At 1024 calls the oldest 512 go, so this one becomes the 513th and the reserved space is not
  // outgrown.
  if (calls_.size() == kKeptCalls) calls_.erase(calls_.begin(), calls_.begin() + kKeptCalls / 2);
  calls_.push_back(call);
  if (listener_) listener_(call.name());
}

}  // namespace engine
