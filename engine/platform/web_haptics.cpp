/*
 * Turns haptic requests into lists of on and off times for the browser. Named patterns come from
 * fixed tables, and the continuous buzz is built as a train of equal periods whose on share is the
 * intensity. Both go through the same JavaScript call, where a new pattern replaces the one still
 * running.
 */
#include "engine/platform/web_haptics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <emscripten.h>

namespace engine {
namespace {

// Browsers refuse (and complain on the console) before the player has touched the page.
EM_JS(void, racer_vibrate, (const int* pattern, int count), {
  if (typeof navigator.vibrate !== "function") return;
  if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
  navigator.vibrate(Array.from(HEAP32.subarray(pattern >> 2, (pattern >> 2) + count)));
});

// Each table has an odd count, so it ends on an on time: kSuccess is 20 on, 60 off, 30 on.
constexpr int kSelection[] = {8};
constexpr int kSuccess[] = {20, 60, 30};
constexpr int kWarning[] = {30, 80, 30};
constexpr int kFailure[] = {40, 60, 40, 60, 40};
constexpr int kLight[] = {12};
constexpr int kMedium[] = {25};
constexpr int kHeavy[] = {45};
constexpr int kRigid[] = {18};
constexpr int kSoft[] = {35};

// The buzz's pulses: a phone motor has no strength setting, so a weaker buzz is on for less
// of each period.
constexpr int kBuzzPeriodMilliseconds = 40;
constexpr int kMaxBuzzPulses = 250;  // ten seconds; longer requests are cut to that

}  // namespace

// The spans point at constants that last for the whole program, so callers may keep them.
std::span<const int> VibrationPattern(HapticPattern pattern) {
  switch (pattern) {
    case HapticPattern::Selection: return kSelection;
    case HapticPattern::Success: return kSuccess;
    case HapticPattern::Warning: return kWarning;
    case HapticPattern::Failure: return kFailure;
    case HapticPattern::LightImpact: return kLight;
    case HapticPattern::MediumImpact: return kMedium;
    case HapticPattern::HeavyImpact: return kHeavy;
    case HapticPattern::RigidImpact: return kRigid;
    case HapticPattern::SoftImpact: return kSoft;
  }
  return kSelection;
}

void WebHaptics::Play(HapticPattern pattern) {
  const std::span<const int> steps = VibrationPattern(pattern);
  racer_vibrate(steps.data(), static_cast<int>(steps.size()));
}

// The unnamed second argument, sharpness, has no effect here. Intensity 0.5 for one second gives
// 25 pulses of 20 ms on and 20 ms off.
void WebHaptics::StartContinuous(float intensity, float, float duration) {
  const float strength = std::clamp(intensity, 0.0f, 1.0f);
  // Part of a period counts as a whole one: 0.1 s is 2.5 periods and becomes 3 pulses. A negative
  // duration counts as zero and stops the buzz below.
  const int pulses = std::clamp(static_cast<int>(std::ceil(std::max(duration, 0.0f) * 1000.0f / kBuzzPeriodMilliseconds)),
                                0, kMaxBuzzPulses);
  if (strength <= 0.0f || pulses == 0) return StopContinuous();
  // A very weak buzz would round to 0 ms and vanish, so it keeps at least 1. At full strength the
  // off time is 0.
  const int on = std::max(1, static_cast<int>(std::lround(strength * kBuzzPeriodMilliseconds)));
  // Reused by every call; racer_vibrate copies the numbers into a JavaScript array before it
  // returns.
  static std::array<int, 2 * kMaxBuzzPulses> steps;
  for (int pulse = 0; pulse < pulses; ++pulse) {
    steps[static_cast<std::size_t>(2 * pulse)] = on;
    steps[static_cast<std::size_t>(2 * pulse + 1)] = kBuzzPeriodMilliseconds - on;
  }
  racer_vibrate(steps.data(), 2 * pulses);
}

void WebHaptics::StopContinuous() {
  // A lone zero cancels whatever is vibrating, including a pattern started by Play.
  static constexpr int kStop[] = {0};
  racer_vibrate(kStop, 1);
}

}  // namespace engine
