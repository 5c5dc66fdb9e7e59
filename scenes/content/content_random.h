// The content generators' own small random source. Each generator seeds one itself, so the
// tracks, faces and scenery come out the same on every run and never shift the game's
// shared random draws.
#pragma once

#include <cstdint>

namespace scenes {

class ContentRandom {
 public:
  explicit ContentRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}

  // splitmix64: tiny, fast, and good enough for placing trees and drawing freckles.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // A float in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 40) / 16777216.0f; }
  float Range(float low, float high) { return low + (high - low) * Unit(); }
  // An integer in [low, high); low when the range is empty.
  int Range(int low, int high) {
    return high <= low ? low : low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low));
  }

 private:
  std::uint64_t state_;
};

// A stateless hash of a lattice point, for noise that must tile: the same cell always gives
// the same value whoever asks first.
inline float LatticeValue(int x, int y, std::uint32_t seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x8DA6B343u ^ static_cast<std::uint32_t>(y) * 0xD8163841u ^
                    seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return static_cast<float>(h & 0xFFFFFFu) / 16777216.0f;
}

}  // namespace scenes
