#include "scenes/content/studio_reflections.h"

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

namespace scenes {
namespace {

constexpr int kSharpSize = 96;
constexpr int kBlurredSize = 16;
constexpr int kBlurSamples = 96;
constexpr float kBlurCone = 0.55f;  // radians round each direction the soft copy averages

// 1 inside [low, high] with soft edges of `soft`, 0 outside.
float Window(float value, float low, float high, float soft) {
  return glm::smoothstep(low - soft, low + soft, value) * (1.0f - glm::smoothstep(high - soft, high + soft, value));
}

// Directions spread evenly over a cap of `cone` radians round +z (a golden-angle spiral).
std::vector<glm::vec3> ConeSpiral(int count, float cone) {
  std::vector<glm::vec3> directions;
  const float minCos = std::cos(cone);
  for (int i = 0; i < count; ++i) {
    const float share = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    const float z = 1.0f - share * (1.0f - minCos);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const float a = static_cast<float>(i) * 2.39996323f;
    directions.emplace_back(ring * std::cos(a), ring * std::sin(a), z);
  }
  return directions;
}

// Turns +z onto `direction`.
glm::mat3 FrameAround(glm::vec3 direction) {
  const glm::vec3 helper = std::abs(direction.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
  const glm::vec3 side = glm::normalize(glm::cross(helper, direction));
  return {side, glm::cross(direction, side), direction};
}

}  // namespace

glm::vec4 StudioLightAt(glm::vec3 d) {
  const glm::vec3 floorNear{0.78f, 0.79f, 0.82f}, floorFar{0.5f, 0.53f, 0.58f};
  const glm::vec3 wall{0.26f, 0.28f, 0.33f}, ceiling{0.1f, 0.11f, 0.13f};
  glm::vec3 colour = d.y < 0.0f ? glm::mix(floorFar, floorNear, std::min(-d.y * 2.5f, 1.0f))
                                : glm::mix(wall, ceiling, std::min(d.y * 1.6f, 1.0f));
  // The softbox hangs over the car, longer than wide, as studios light a car's length.
  const float overhead = Window(d.x / std::max(d.y, 0.05f), -0.45f, 0.45f, 0.06f) *
                         Window(d.z / std::max(d.y, 0.05f), -0.8f, 0.8f, 0.06f) * (d.y > 0.3f ? 1.0f : 0.0f);
  // Two tall strips stand at the sides, a little ahead of the car's middle.
  const float azimuth = std::atan2(d.z, d.x);
  const float strips = std::max(Window(azimuth, 0.35f, 0.5f, 0.03f), Window(azimuth, 2.64f, 2.79f, 0.03f)) *
                       Window(d.y, -0.05f, 0.55f, 0.04f);
  colour = glm::mix(colour, glm::vec3(1.0f), std::max(overhead, strips * 0.92f));
  return {colour, 1.0f};
}

const StudioReflections& ShowroomReflections() {
  static const StudioReflections maps = [] {
    const std::vector<glm::vec3> cone = ConeSpiral(kBlurSamples, kBlurCone);
    const auto soft = [&](glm::vec3 direction) {
      const glm::mat3 frame = FrameAround(direction);
      glm::vec4 sum(0.0f);
      for (const glm::vec3& offset : cone) sum += StudioLightAt(glm::normalize(frame * offset));
      return sum / static_cast<float>(cone.size());
    };
    return StudioReflections{
        std::make_shared<const engine::CubeTexture>(engine::CubeTexture::FromDirections(kSharpSize, StudioLightAt)),
        std::make_shared<const engine::CubeTexture>(engine::CubeTexture::FromDirections(kBlurredSize, soft))};
  }();
  return maps;
}

}  // namespace scenes
