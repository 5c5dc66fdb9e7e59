// A world with a tween system, and helpers to run it at a chosen frame rate.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace engine {

class TweenWorld : public ::testing::Test {
 protected:
  Transform* NewTransform(const char* name = "Mover") { return &world.CreateGameObject(name)->transform(); }
  void RunFrames(int frames, float deltaTime) {
    for (int i = 0; i < frames; ++i) world.Frame(deltaTime);
  }
  void RunSeconds(float seconds, float framesPerSecond) {
    RunFrames(static_cast<int>(std::ceil(seconds * framesPerSecond - 1e-4f)), 1.0f / framesPerSecond);
  }

  World world;
  TweenSystem* tweens = world.AddSystem(std::make_unique<TweenSystem>());
};

}  // namespace engine
