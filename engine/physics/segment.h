// Closest points on line segments: the core of every sphere and capsule test.
#pragma once

#include <glm/glm.hpp>

namespace engine {

glm::vec3 ClosestPointOnSegment(glm::vec3 point, glm::vec3 start, glm::vec3 end);

struct SegmentPair {
  glm::vec3 onFirst{0.0f};   // closest point on the first segment
  glm::vec3 onSecond{0.0f};  // closest point on the second segment
};

// Either segment may be a single point (start == end).
SegmentPair ClosestPointsBetweenSegments(glm::vec3 startA, glm::vec3 endA, glm::vec3 startB, glm::vec3 endB);

}  // namespace engine
