// Runs a world without a window: fixed 1/60 s frames as fast as the CPU allows, fed by an
// optional input script, until the game quits, the script says quit, or a frame limit.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "engine/input/scripted_input_source.h"

namespace engine {

inline constexpr float kHeadlessFrameSeconds = 1.0f / 60.0f;

struct HeadlessRun {
  std::optional<int64_t> frameLimit;       // stop after this many frames
  ScriptedInputSource* script = nullptr;   // pushes its events before each frame
  std::function<void(int64_t frame)> beforeFrame;  // e.g. an autoplay driver's touches
  std::function<void()> afterFrame;                // e.g. a digest of the state the frame left
};

enum class HeadlessEnd { FrameLimit, ScriptQuit, GameQuit };

HeadlessEnd RunHeadless(World& world, const HeadlessRun& run);

}  // namespace engine
