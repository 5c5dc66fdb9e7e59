// The world's input: owns the Input that platforms and scripts feed, and advances it at the
// input stage of every frame. Game code reads it through CurrentInput().
#pragma once

#include "engine/core/world.h"
#include "engine/input/input.h"

namespace engine {

class InputSystem final : public WorldSystem {
 public:
  void PollInput(float unscaledDeltaTime) override { input.BeginFrame(unscaledDeltaTime); }
  Input input;
};

// The current world's input; a shared idle Input when the world has no input system, so
// that reading it is always safe.
Input& CurrentInput();

}  // namespace engine
