// The seedable random generator every draw in the game goes through, one per world, so that a
// seed and an input script replay a run exactly, on every platform.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // A float in [0, 1].
  static float value();
  static uint32_t NextUint();
};

}  // namespace engine
