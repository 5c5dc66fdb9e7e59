// Ease curves: how a tween's progress (0 at its start, 1 at its end) turns into the share
// of the way travelled. Every curve gives exactly 0 at the start and exactly 1 at the end.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,          // overshoots a little past the ends
  InElastic, OutElastic, InOutElastic,  // springs around the end
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The share of the way at progress t; t at or below 0 gives 0, at or above 1 gives 1.
float Evaluate(Ease ease, float t);

}  // namespace engine
