#include "game/showroom/label_spread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The tab at `at` overlaps one already placed at `other`: how much higher the first must go
// to clear the second (0 if they don't overlap).
float Clearance(glm::vec2 at, glm::vec2 other, glm::vec2 room) {
  const float rise = at.y - other.y;
  if (std::abs(at.x - other.x) >= room.x || std::abs(rise) >= room.y) return 0.0f;
  return room.y - rise;
}

// How far a tab above `x` slides to stay inside the container, half its width at most.
float SlideIn(float x, float width, float tab) {
  const float half = tab * 0.5f;
  const float inside = width > tab ? std::clamp(x, half, width - half) : width * 0.5f;
  return std::clamp(inside - x, -half, half);
}

// How quickly a tab closes on its lift: nine tenths of the way in about a fifth of a second.
constexpr float kLiftRate = 12.0f;

}  // namespace

void SpreadLabels(std::span<const glm::vec2> points, float width, glm::vec2 tab, float gap, std::span<int> order,
                  std::span<glm::vec2> offsets) {
  std::iota(order.begin(), order.end(), 0);
  // Lowest first, ties from the left, so that a label only ever rises over those below it.
  std::sort(order.begin(), order.end(), [&](int a, int b) {
    return points[a].y != points[b].y ? points[a].y < points[b].y : points[a].x < points[b].x;
  });
  const glm::vec2 room = tab + glm::vec2(gap);
  for (size_t k = 0; k < order.size(); ++k) {
    const int label = order[k];
    glm::vec2 offset(SlideIn(points[label].x, width, tab.x), 0.0f);
    // Each label placed before can raise this one once at most: once above it, it stays above.
    for (size_t pass = 0; pass < k; ++pass) {
      float raise = 0.0f;
      for (size_t m = 0; m < k && raise == 0.0f; ++m)
        raise = Clearance(points[label] + offset, points[order[m]] + offsets[order[m]], room);
      if (raise == 0.0f) break;
      offset.y += raise;
    }
    offsets[label] = offset;
  }
}

float EaseLift(float shown, float target, float seconds) {
  const float share = 1.0f - std::exp(-kLiftRate * std::max(seconds, 0.0f));
  return shown + (target - shown) * share;
}
