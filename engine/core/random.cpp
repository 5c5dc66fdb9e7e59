#include "engine/core/random.h"

#include "engine/core/world.h"

namespace engine {
namespace {

// xoshiro128** seeded through splitmix64: small, fast, and the same sequence everywhere.
struct Generator {
  uint32_t s[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x93C467E3u};

  static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

  uint32_t Next() {
    const uint32_t result = Rotl(s[1] * 5, 7) * 9;
    const uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
  }

  void Seed(uint64_t seed) {
    for (int i = 0; i < 4; i += 2) {
      uint64_t z = (seed += 0x9E3779B97F4A7C15ull);
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      z ^= z >> 31;
      s[i] = static_cast<uint32_t>(z);
      s[i + 1] = static_cast<uint32_t>(z >> 32);
    }
    if ((s[0] | s[1] | s[2] | s[3]) == 0) s[0] = 1;
  }
};

// Each world draws from its own generator, so two worlds never take each other's draws; a
// draw with no world (a tool, a test of a lone function) uses one kept for that.
Generator& TheGenerator() {
  if (World* world = World::Current()) return world->State<Generator>();
  static Generator outsideAnyWorld;
  return outsideAnyWorld;
}

}  // namespace

void Random::InitState(uint64_t seed) { TheGenerator().Seed(seed); }

uint32_t Random::NextUint() { return TheGenerator().Next(); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift keeps the draw unbiased enough for a game and identical on every platform.
  const uint64_t scaled = (static_cast<uint64_t>(NextUint()) * span) >> 32;
  return static_cast<int>(minInclusive + static_cast<int64_t>(scaled));
}

float Random::value() {
  // 24 random bits over [0, 2^24]: both ends reachable, as a float range draw promises.
  return static_cast<float>(NextUint() >> 8) / static_cast<float>(0xFFFFFF);
}

float Random::Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
