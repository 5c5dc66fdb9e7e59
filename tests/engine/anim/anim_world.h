// A world to animate in, and a clock that runs it by whole frames.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine::testing {

class AnimWorld : public ::testing::Test {
 protected:
  void RunFrames(int frames, float frameSeconds = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) world.Frame(frameSeconds);
  }
  // Runs the nearest whole number of frames to seconds at the given rate.
  void RunSeconds(float seconds, int framesPerSecond = 60) {
    RunFrames(static_cast<int>(seconds * framesPerSecond + 0.5f), 1.0f / framesPerSecond);
  }

  World world;
};

}  // namespace engine::testing
