#include "scenes/content/track_shapes.h"

#include <cmath>

namespace scenes {

std::vector<engine::Vector3> TestTrackPoints() {
  constexpr float kStraight = 180.0f, kRadius = 38.0f, kPi = 3.14159265f;
  std::vector<engine::Vector3> points;
  // Anchors along each straight and round each bend keep the sampled curve close to the oval.
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 4; ++i) points.push_back({sign * kRadius, 0, sign * (-kStraight / 2 + kStraight * i / 4)});
    for (int i = 0; i < 6; ++i) {
      const float angle = kPi * i / 6;
      points.push_back({sign * kRadius * std::cos(angle), 0, sign * (kStraight / 2 + kRadius * std::sin(angle))});
    }
  }
  return points;
}

}  // namespace scenes
