// Float helpers that gameplay code reaches for every frame: clamping, blending, wrapping
// and angle differences in degrees.
#pragma once

#include <cmath>
#include <limits>

namespace engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kTwoPi = 2.0f * kPi;
inline constexpr float kDegreesToRadians = kPi / 180.0f;
inline constexpr float kRadiansToDegrees = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float value, float low, float high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr int Clamp(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

constexpr float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }
constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

// Where value sits between from and to, clamped to 0..1; 0 when the range is empty.
constexpr float InverseLerp(float from, float to, float value) {
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// Wraps t into [0, length): also for negative t, so timers and angles never go below zero.
inline float Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  const float wrapped = t - std::floor(t / length) * length;
  // Rounding can land exactly on length for tiny negative t; that is the start again.
  return wrapped >= length ? 0.0f : Clamp(wrapped, 0.0f, length);
}

// Runs t back and forth between 0 and length.
inline float PingPong(float t, float length) {
  const float wrapped = Repeat(t, length * 2.0f);
  return length - std::fabs(wrapped - length);
}

// Equality with a tolerance scaled to the size of the numbers compared.
inline bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8.0f);
}

// Shortest signed difference from one angle to another, in (-180, 180], degrees.
inline float DeltaAngle(float fromDegrees, float toDegrees) {
  float delta = Repeat(toDegrees - fromDegrees, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

// Steps current towards target by at most maxDelta, never past it.
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + std::copysign(maxDelta, target - current);
}

// Same as Lerp but for angles in degrees: takes the short way round.
inline float LerpAngle(float fromDegrees, float toDegrees, float t) {
  return fromDegrees + DeltaAngle(fromDegrees, toDegrees) * Clamp01(t);
}

// A critically damped spring towards target that takes about smoothTime seconds and never
// overshoots; velocity is the caller's state between frames.
inline float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                        float deltaTime, float maxSpeed = kInfinity) {
  smoothTime = std::fmax(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap, accurate stand-in for exp(-x) over the range a frame step covers.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  const float clampedTarget = current - change;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = clampedTarget + (change + temp) * decay;
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = deltaTime > 0.0f ? (output - target) / deltaTime : 0.0f;
  }
  return output;
}

}  // namespace engine
