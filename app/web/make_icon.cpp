// Build-time tool of the browser build: draws the home-screen icon (a road running into the
// distance under an evening sky, with the player's red car on it) as a square PNG.
//
//   make_icon SIZE OUT.png
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/screenshot.h"

namespace {

// The colour at (u, v), both 0..1 from the top left. The whole square is painted, so that
// phones may cut it to a circle or a rounded square without showing a border.
glm::vec3 IconColour(float u, float v) {
  const glm::vec3 skyTop(0.16f, 0.22f, 0.52f), skyLow(0.98f, 0.58f, 0.32f), grass(0.20f, 0.55f, 0.27f);
  const float horizon = 0.45f;
  if (v < horizon) return glm::mix(skyTop, skyLow, v / horizon);
  const float depth = (v - horizon) / (1.0f - horizon);  // 0 at the horizon, 1 at the bottom
  const float halfRoad = 0.04f + 0.42f * depth;
  const float across = std::abs(u - 0.5f);
  if (across > halfRoad) return grass * (0.7f + 0.3f * depth);
  glm::vec3 colour(0.30f, 0.31f, 0.34f);
  if (across > halfRoad * 0.92f) colour = glm::vec3(0.95f);  // kerbs
  // Centre dashes, longer as they come closer.
  if (across < 0.012f + 0.02f * depth && std::fmod(std::sqrt(depth) * 6.0f, 1.0f) < 0.5f) colour = glm::vec3(0.97f, 0.86f, 0.25f);
  // The car: a red body with a dark window, low on the road.
  const float carU = std::abs(u - 0.5f), carV = v - 0.72f;
  if (carU < 0.16f && carV > 0.0f && carV < 0.14f) colour = glm::vec3(0.86f, 0.12f, 0.14f);
  if (carU < 0.11f && carV > -0.07f && carV <= 0.0f) colour = glm::vec3(0.74f, 0.09f, 0.11f);
  if (carU < 0.08f && carV > -0.055f && carV < -0.015f) colour = glm::vec3(0.15f, 0.18f, 0.25f);
  if (carU > 0.10f && carU < 0.15f && carV > 0.02f && carV < 0.05f) colour = glm::vec3(1.0f, 0.9f, 0.6f);
  if (carU > 0.09f && carU < 0.17f && carV >= 0.14f && carV < 0.18f) colour = glm::vec3(0.08f);
  return colour;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size <= 0 || size > 4096) {
    std::fprintf(stderr, "usage: make_icon SIZE OUT.png\n");
    return 2;
  }
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const glm::vec3 colour = IconColour((x + 0.5f) / size, (y + 0.5f) / size);
      std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      for (int channel = 0; channel < 3; ++channel)
        pixel[channel] = static_cast<std::uint8_t>(std::lround(std::clamp(colour[channel], 0.0f, 1.0f) * 255.0f));
      pixel[3] = 255;
    }
  return engine::WritePng(argv[2], size, size, rgba) ? 0 : 1;
}
