// The browser's haptics: each named impact and the continuous buzz become a
// navigator.vibrate pattern where the browser has one, and nothing where it has not.
#pragma once

#include <span>

#include "engine/services/haptics.h"

namespace engine {

// On and off times in milliseconds, starting with on, as navigator.vibrate takes them.
std::span<const int> VibrationPattern(HapticPattern pattern);

class WebHaptics final : public Haptics {
 public:
  void Play(HapticPattern pattern) override;
  void StartContinuous(float intensity, float sharpness, float duration) override;
  void StopContinuous() override;
};

}  // namespace engine
