// Haptics with no motor: remembers the latest requests in order and tells a listener each
// one's name. Headless runs turn each one into a `haptic` event; tests read the calls. A
// whole session of bumps is not kept: past kKeptCalls the older half is let go, so the
// memory stays the same and a frame never has to grow it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/services/haptics.h"

namespace engine {

struct HapticCall {
  enum class Kind { Pattern, ContinuousStart, ContinuousStop };
  Kind kind = Kind::Pattern;
  HapticPattern pattern = HapticPattern::Selection;  // for Pattern
  float intensity = 0.0f;                            // for ContinuousStart, clamped to 0..1
  float sharpness = 0.0f;                            // for ContinuousStart, clamped to 0..1
  float duration = 0.0f;                             // for ContinuousStart, seconds, at least 0

  // The pattern's name, "continuous" or "continuous_stop".
  std::string_view name() const;
};

class RecordingHaptics : public Haptics {
 public:
  using Listener = std::function<void(std::string_view patternName)>;

  static constexpr std::size_t kKeptCalls = 1024;

  explicit RecordingHaptics(Listener listener = {});

  void Play(HapticPattern pattern) override;
  void StartContinuous(float intensity, float sharpness, float duration) override;
  void StopContinuous() override;

  const std::vector<HapticCall>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  void Record(const HapticCall& call);

  Listener listener_;
  std::vector<HapticCall> calls_;
};

}  // namespace engine
