#include "engine/tween/ease.h"

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;

// sin(x) for |x| <= pi/2 by its series to x^11 (error below 1e-7 there): the library call
// reduces the range first and costs several times more, on every sine-eased tween each frame.
float Sine(float x) {
  // Terms paired so that the multiplications do not all wait on one another.
  const float x2 = x * x;
  const float x4 = x2 * x2;
  const float low = 1.0f - x2 * (1.0f / 6);
  const float middle = 1.0f / 120 - x2 * (1.0f / 5040);
  const float high = 1.0f / 362880 - x2 * (1.0f / 39916800);
  return x * (low + x4 * (middle + x4 * high));
}

float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InPower(float t, int power) {
  float result = t;
  for (int i = 1; i < power; ++i) result *= t;
  return result;
}
float OutPower(float t, int power) { return 1.0f - InPower(1.0f - t, power); }
float InOutPower(float t, int power) {
  return t < 0.5f ? InPower(2.0f * t, power) * 0.5f : 1.0f - InPower(2.0f - 2.0f * t, power) * 0.5f;
}

float InElastic(float t) {
  return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * kPi / 3.0f));
}
float OutElastic(float t) {
  return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
}
float InOutElastic(float t) {
  const float wave = std::sin((20.0f * t - 11.125f) * (2.0f * kPi / 4.5f));
  return t < 0.5f ? -std::exp2(20.0f * t - 10.0f) * wave * 0.5f
                  : std::exp2(-20.0f * t + 10.0f) * wave * 0.5f + 1.0f;
}

float Interior(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1.0f - Sine((1.0f - t) * kPi * 0.5f);
    case Ease::OutSine: return Sine(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1.0f - Sine((0.5f - t) * kPi));
    case Ease::InQuad: return InPower(t, 2);
    case Ease::OutQuad: return OutPower(t, 2);
    case Ease::InOutQuad: return InOutPower(t, 2);
    case Ease::InCubic: return InPower(t, 3);
    case Ease::OutCubic: return OutPower(t, 3);
    case Ease::InOutCubic: return InOutPower(t, 3);
    case Ease::InQuart: return InPower(t, 4);
    case Ease::OutQuart: return OutPower(t, 4);
    case Ease::InOutQuart: return InOutPower(t, 4);
    case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
    case Ease::InBack: return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
    }
    case Ease::InOutBack: {
      const float s = kBackInOutOvershoot;
      if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((s + 1.0f) * u - s);
      }
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // The curves' formulas miss the ends by a rounding error (expo never reaches 0); a
  // tween must land exactly where it was sent, so the ends are pinned.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  return Interior(ease, t);
}

}  // namespace engine
