// Runs a world in the page: the browser's animation frames drive World::Frame at the game's
// target rate (a 120 Hz screen does not run the race twice as fast), the canvas follows the
// screen's size, and a hidden page (another tab, the phone locked) pauses the game.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/world.h"

namespace engine {

// A frame never counts as longer than this, so coming back to the page does not throw cars
// across the track.
inline constexpr float kMaxWebFrameSeconds = 0.1f;
inline constexpr int kDefaultWebFrameRate = 60;

struct WebRun {
  const char* canvas = "#canvas";                 // the selector of the canvas drawn on
  std::function<void()> beforeFrame;              // e.g. an autoplay driver's touches
  std::function<void(int64_t frame)> afterFrame;  // e.g. telling the page the first frame is up
};

// The world's RenderSystem must hold the canvas's context (CreateWebGlContext). Returns to
// the browser at once; the frames go on from its animation callbacks for the page's life.
void RunWeb(World& world, WebRun run);

// Which of the screen's animation callbacks run a frame, so that the game keeps its frame
// rate on 60, 90 and 120 Hz screens alike.
class FrameSchedule {
 public:
  // A callback this early still runs, so a 60 Hz screen's jitter never drops a frame.
  static constexpr double kSlackSeconds = 0.004;
  // Whether a callback at `now` (seconds) runs a frame at `framesPerSecond` (-1 or 0: the default).
  bool Due(double now, int framesPerSecond);

 private:
  double next_ = -1.0;  // when the next frame is due; negative before the first
};

}  // namespace engine
