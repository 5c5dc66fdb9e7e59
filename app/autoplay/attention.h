// The autoplay driver's attention. A player does not watch the road every moment of a race:
// now and then the eyes leave it for a second while the finger drifts on across the screen.
// Those moments are when a gap in the wall, an obstacle or a rival's shove catches a player
// out, so the driver has them too, drawn from its own seeded generator: the same seed gives
// the same moments, and the game's own random numbers are left alone.
#pragma once

#include <cstdint>
#include <random>

namespace autoplay {

class Attention {
 public:
  static constexpr double kLapsesPerMinute = 3.0;
  static constexpr int kShortestLapseFrames = 30;  // half a second at 60 frames a second
  static constexpr int kLongestLapseFrames = 80;
  static constexpr float kSlowestDrift = 0.05f;  // lateral units a frame, when the hand was still

  explicit Attention(uint64_t seed) : random_(seed) {}

  // Called once a racing frame with the sideways move the driver meant to make. While it
  // looks away the move is the drift it started with: the last move it made, or a slow
  // slide to one side when it was holding still.
  float Move(float intended);
  // Whether the last move was made looking away.
  bool lookingAway() const { return lookingAway_; }

 private:
  bool StartsLapse();

  std::mt19937_64 random_;
  int lapseFramesLeft_ = 0;
  float drift_ = 0.0f;
  float lastMove_ = 0.0f;
  bool lookingAway_ = false;
};

}  // namespace autoplay
