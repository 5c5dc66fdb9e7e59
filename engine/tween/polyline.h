// A path of straight segments through waypoints, walked by the share of its length, for
// path tweens. Its storage is kept between uses so that a pooled tween reuses it.
#pragma once

#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine::tweening {

class Polyline {
 public:
  // Starts at start and runs through the waypoints in order.
  void Reset(const glm::vec3& start, std::span<const glm::vec3> waypoints);
  void Clear();
  void Reserve(size_t points);
  // Moves the first point (where the tween starts) and measures the path again.
  void SetStart(const glm::vec3& start);
  // Moves every point by offset: incremental loops carry the whole path along.
  void Shift(const glm::vec3& offset);

  // The point at share (0 start, 1 end) of the length; shares outside 0..1 are clamped.
  glm::vec3 PointAt(float share) const;
  float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  const std::vector<glm::vec3>& points() const { return points_; }

 private:
  std::vector<glm::vec3> points_;
  std::vector<float> distances_;  // distance from the start to each point
};

}  // namespace engine::tweening
