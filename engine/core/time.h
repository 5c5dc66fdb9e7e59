// Frame timing as components read it: the frame's duration, the fixed step, game time,
// the frame count, the time scale and the frame rate the game asks for.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
  float deltaTime = 0.0f;          // scaled duration of this frame (the fixed step inside FixedUpdate)
  float unscaledDeltaTime = 0.0f;  // duration of this frame before the time scale
  float fixedDeltaTime = 0.02f;    // the physics step
  float timeScale = 1.0f;
  double time = 0.0;               // scaled game seconds since the world started
  double unscaledTime = 0.0;
  double fixedTime = 0.0;
  int64_t frameCount = 0;          // frames completed before this one
  int targetFrameRate = -1;        // -1: the platform's default
  bool inFixedStep = false;
};

// The static face of timing, reading the current world.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static void SetFixedDeltaTime(float seconds);
  static float timeScale();
  static void SetTimeScale(float scale);
  static float time();
  static double timeAsDouble();
  static int64_t frameCount();
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
