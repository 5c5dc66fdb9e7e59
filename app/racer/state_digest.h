// The race's state as a `digest` event every N frames (--digest N): where each car is, how fast
// it goes and how far it has come, the money and the level. Two runs that should be the same
// can be compared digest by digest, and the first that differs names the frame things parted.
#pragma once

#include <string>

#include "engine/core/world.h"

namespace racer {

class StateDigest {
 public:
  explicit StateDigest(int everyFrames) : every_(everyFrames) {}
  // Called after each frame; writes a digest when the frames run so far are a multiple of N.
  void AfterFrame(const engine::World& world);

 private:
  int every_;
  std::string state_;  // kept between digests so that its room is reused
};

}  // namespace racer
