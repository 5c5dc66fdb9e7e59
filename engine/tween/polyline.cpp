/*
 * Keeps each point beside its distance from the start at the same index, so a share of the length
 * becomes a position by binary search. Whatever changes the points must keep both vectors equally
 * long and the distances in step.
 */
#include "engine/tween/polyline.h"

#include <algorithm>

namespace engine::tweening {

void Polyline::Reset(const glm::vec3& start, std::span<const glm::vec3> waypoints) {
  Clear();
  points_.push_back(start);
  distances_.push_back(0.0f);
  for (const glm::vec3& point : waypoints) {
    distances_.push_back(distances_.back() + glm::distance(points_.back(), point));
    points_.push_back(point);
  }
}

void Polyline::Clear() {
  points_.clear();
  distances_.clear();
}

void Polyline::Reserve(size_t points) {
  points_.reserve(points);
  distances_.reserve(points);
}

void Polyline::SetStart(const glm::vec3& start) {
  if (points_.empty()) return;
  points_[0] = start;
  // A new first segment length shifts every later total.
  for (size_t i = 1; i < points_.size(); ++i)
    distances_[i] = distances_[i - 1] + glm::distance(points_[i - 1], points_[i]);
}

// Distances stay valid because the gaps between points do not change.
void Polyline::Shift(const glm::vec3& offset) {
  for (glm::vec3& point : points_) point += offset;
}

glm::vec3 Polyline::PointAt(float share) const {
  if (points_.empty()) return glm::vec3(0.0f);
  // Written as a negation so that a NaN share gives the start.
  if (!(share > 0.0f)) return points_.front();
  if (share >= 1.0f || length() <= 0.0f) return points_.back();
  const float distance = share * length();
  // Finds the first point strictly beyond distance, which skips repeated waypoints. With distances
  // 0, 3, 7 and share 0.5, distance is 3.5, end is 2 and along is 0.125.
  const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
  const size_t end = static_cast<size_t>(after - distances_.begin());
  const size_t begin = end - 1;
  const float segment = distances_[end] - distances_[begin];
  const float along = segment > 0.0f ? (distance - distances_[begin]) / segment : 1.0f;
  return points_[begin] + (points_[end] - points_[begin]) * along;
}

}  // namespace engine::tweening
