#include "app/autoplay/lane_choice.h"

#include <algorithm>
#include <cmath>

namespace autoplay {
namespace {

// What each risk costs, weighed as a player would: falling off loses the race, a shove
// near the edge can push the car off, a bump from behind only slows it down.
constexpr float kCandidateStep = 0.25f;
constexpr float kMovingCost = 0.05f;    // per unit of sideways travel
constexpr float kCentreCost = 0.3f;     // per unit off the middle: the road is surest there
constexpr float kEdgeCost = 15.0f;      // per unit inside the edge zone: a shove there is a fall
constexpr float kShoveRoom = 3.0f;      // a shove moves a car up to 2.5 units sideways
constexpr float kBlockedCost = 6.0f;    // a car ahead in the lane, at point-blank range
constexpr float kCuttingCost = 8.0f;    // sweeping across a car beside: both get shoved
// Stepping towards a car beside, into reach of its side: the car moving is shoved back the
// way it came, perhaps into a wall, so this outweighs keeping off an edge.
constexpr float kSideContactCost = 40.0f;
constexpr float kSideReach = 4.0f;      // along the road: the side boxes' length and a frame's travel
constexpr float kObstacleCost = 7.0f;   // an obstacle ahead in the lane: the car would vanish a while
constexpr float kCarHalfWidth = 1.0f;   // with a little room, what the car needs beside an obstacle
constexpr float kGapCost = 30.0f;       // the road breaks off just ahead: the car would fall
constexpr float kGapClearance = 0.75f;  // lateral distance from a gap that is still safe
// Beside a side with no wall a shove of up to 2.5 units is a fall, so the car keeps this far
// in from where the ground ends, more so the nearer the edge is.
constexpr float kOpenEdgeRoom = 3.5f;
constexpr float kOpenEdgeCost = 20.0f;  // per unit too near

float Cost(float candidate, const RaceView& view, float middle) {
  float cost = kMovingCost * std::abs(candidate - view.lateral) + kCentreCost * std::abs(candidate - middle);
  const float toEdge = std::min(candidate - view.roadLeft, view.roadRight - candidate);
  cost += kEdgeCost * std::max(0.0f, kShoveRoom - toEdge);
  const float low = std::min(candidate, view.lateral) - kPassingGap;
  const float high = std::max(candidate, view.lateral) + kPassingGap;
  for (const OpenEdge& edge : view.openEdges) {
    const float room = edge.lateral > 0.0f ? edge.lateral - candidate : candidate - edge.lateral;
    cost += kOpenEdgeCost * std::max(0.0f, kOpenEdgeRoom - room);
  }
  for (const RoadGap& gap : view.gaps)
    if (std::abs(candidate - gap.lateral) < kGapClearance) cost += kGapCost;
  for (const Obstacle& obstacle : view.obstacles)
    if (obstacle.ahead > 0.0f && obstacle.ahead < kLookAhead &&
        std::abs(candidate - obstacle.lateral) < obstacle.halfWidth + kCarHalfWidth)
      cost += kObstacleCost * (1.0f - obstacle.ahead / kLookAhead);
  for (const CarNearby& car : view.cars) {
    if (std::abs(car.ahead) < kBesideReach && car.lateral > low && car.lateral < high &&
        std::abs(car.lateral - view.lateral) >= kPassingGap * 0.5f)
      cost += kCuttingCost;
    const bool towards = (candidate - view.lateral) * (car.lateral - view.lateral) > 0.0f;
    if (std::abs(car.ahead) < kSideReach && towards && std::abs(car.lateral - candidate) < kPassingGap)
      cost += kSideContactCost;
    if (car.ahead > 0.0f && car.ahead < kLookAhead && std::abs(car.lateral - candidate) < kPassingGap)
      cost += kBlockedCost * (1.0f - car.ahead / kLookAhead);
  }
  return cost;
}

}  // namespace

float ChooseLateral(const RaceView& view) {
  const float middle = 0.5f * (view.roadLeft + view.roadRight);
  const float low = view.roadLeft + kEdgeMargin;
  const float high = view.roadRight - kEdgeMargin;
  if (low > high) return middle;
  float best = std::clamp(view.lateral, low, high);
  float bestCost = Cost(best, view, middle);
  // Candidates on a grid fixed to the centre line, so the aim does not wander as the
  // measured edges do.
  const float first = std::ceil(low / kCandidateStep) * kCandidateStep;
  const int steps = static_cast<int>(std::floor((high - first) / kCandidateStep));
  for (int i = 0; i <= steps; ++i) {
    const float candidate = first + kCandidateStep * static_cast<float>(i);
    const float cost = Cost(candidate, view, middle);
    if (cost < bestCost - 1e-4f) {
      best = candidate;
      bestCost = cost;
    }
  }
  return best;
}

float StepTowards(float lateral, float target) {
  return std::clamp(target - lateral, -kMaxStepPerFrame, kMaxStepPerFrame);
}

float DragPixelsFor(float move, float pixelsPerStep) { return move * pixelsPerStep / 8.0f; }

}  // namespace autoplay
