// The built-in player of `racer --autoplay`. Before each frame it looks at the scene and
// pushes what a player's finger would do into the input: it buys and races cars in the
// garage as its money allows, taps through the win and lose panels, and in a race it holds
// a finger down and drags it sideways to stay on the road and pass the cars ahead.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "app/autoplay/attention.h"
#include "app/autoplay/button_finder.h"
#include "app/autoplay/race_view.h"
#include "app/autoplay/steering_finger.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace autoplay {

class Driver {
 public:
  // A player takes a moment to read a panel before pressing its button.
  static constexpr int kReadingFrames = 30;
  // After a press, give the game time to answer (a scene load) before pressing again.
  static constexpr int kAfterTapFrames = 60;

  // `seed` picks the moments the driver looks away from the road (see Attention).
  explicit Driver(uint64_t seed = 1) : attention_(seed) {}

  void BeforeFrame(engine::World& world, engine::Input& input);
  // Only the race: the finger is down while the player's car races and lifted otherwise.
  void Steer(engine::World& world, engine::Input& input);

 private:
  // True while a button is being read or pressed, so that steering waits.
  bool PressButtons(engine::World& world, engine::Input& input);
  // Adds the gaps seen this frame to those still ahead, and gives the view all of them.
  void RememberGaps(RaceView& view);

  ButtonFinder buttons_;
  Attention attention_;
  SteeringFinger finger_;
  int readingFrames_ = 0;
  int waitFrames_ = 0;
  bool tapping_ = false;       // a press is down and lifts on the next frame
  glm::vec2 tapPoint_{0.0f};
  std::vector<RoadGap> gaps_;  // seen lately and not passed yet
};

}  // namespace autoplay
