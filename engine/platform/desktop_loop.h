// Runs a world in its desktop window: SDL events become input, frames advance at the
// target frame rate (vsync plus a sleep) once the game is on screen and as fast as they can
// until then, their time clamped after a stall, the window shows each frame, sound is
// pumped, and a game controller rumbles for the haptics.
// Losing focus runs one more frame, so the game can show that it paused, and then no frames
// advance until the window has focus again.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/core/world.h"
#include "engine/input/scripted_input_source.h"
#include "engine/services/recording_haptics.h"

namespace engine {

// A frame never counts as longer than this, so a stall (a drag of the window, a breakpoint)
// does not throw cars across the track.
inline constexpr float kMaxDesktopFrameSeconds = 0.1f;
inline constexpr int kDefaultDesktopFrameRate = 60;

struct DesktopRun {
  std::optional<int64_t> frameLimit;              // stop after this many frames
  ScriptedInputSource* script = nullptr;          // pushes its events before each frame
  std::function<void(int64_t frame)> beforeFrame; // e.g. an autoplay driver's touches
  RecordingHaptics::Listener hapticListener;      // told each haptic request, as headless runs are
  // Asked after each frame has been shown, until it says yes: whether the game is on screen.
  // Game controllers and the frame rate wait for it, so the first picture does not wait for
  // them (the program opens its sound device in it too). Unset, the game is on screen after
  // its first frame.
  std::function<bool()> onScreen;
};

enum class DesktopEnd { FrameLimit, ScriptQuit, GameQuit, WindowClosed };

// The world's RenderSystem must hold a window context (GlContext::CreateWindow).
DesktopEnd RunDesktop(World& world, const DesktopRun& run);

// How long to wait before the next frame starts, given when this one started, to keep
// `framesPerSecond` (-1 or 0 mean the default); never negative.
double SecondsToNextFrame(double frameStart, double now, int framesPerSecond);
// The time a frame advances the game by, given the measured time since the last one.
float ClampFrameSeconds(double measured);

}  // namespace engine
