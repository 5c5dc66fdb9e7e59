// The phone's vibrations as the game asks for them: short named impacts, and a continuous
// buzz with an intensity and a sharpness. Each platform gives its own Haptics.
#pragma once

#include <string_view>

namespace engine {

enum class HapticPattern {
  Selection,
  Success,
  Warning,
  Failure,
  LightImpact,
  MediumImpact,
  HeavyImpact,
  RigidImpact,
  SoftImpact,
};

// "selection", "success", ..., "soft_impact": the names in the event log.
std::string_view HapticPatternName(HapticPattern pattern);

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Play(HapticPattern pattern) = 0;
  // Intensity and sharpness run from 0 to 1; duration is in seconds.
  virtual void StartContinuous(float intensity, float sharpness, float duration) = 0;
  virtual void StopContinuous() = 0;
};

}  // namespace engine
