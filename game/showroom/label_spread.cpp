#include "game/showroom/label_spread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The label at `point` lifted by `lift`, and one already placed at `other` lifted by
// `otherLift`, overlap: how much higher the first must go to clear the second (0 if they don't).
float Clearance(glm::vec2 point, float lift, glm::vec2 other, float otherLift, glm::vec2 room) {
  const float rise = point.y + lift - (other.y + otherLift);
  if (std::abs(point.x - other.x) >= room.x || std::abs(rise) >= room.y) return 0.0f;
  return room.y - rise;
}

}  // namespace

void SpreadLabels(std::span<const glm::vec2> points, glm::vec2 tab, float gap, std::span<int> order,
                  std::span<float> lifts) {
  std::iota(order.begin(), order.end(), 0);
  // Lowest first, ties from the left, so that a label only ever rises over those below it.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return points[a].y != points[b].y ? points[a].y < points[b].y : points[a].x < points[b].x;
  });
  const glm::vec2 room = tab + glm::vec2(gap);
  for (size_t k = 0; k < order.size(); ++k) {
    const int label = order[k];
    float lift = 0.0f;
    // Each label placed before can raise this one once at most: once above it, it stays above.
    for (size_t pass = 0; pass < k; ++pass) {
      float raise = 0.0f;
      for (size_t m = 0; m < k && raise == 0.0f; ++m)
        raise = Clearance(points[label], lift, points[order[m]], lifts[order[m]], room);
      if (raise == 0.0f) break;
      lift += raise;
    }
    lifts[label] = lift;
  }
}
