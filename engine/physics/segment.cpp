/*
 * Projects points onto segments and clamps the result to the ends, with squared lengths below
 * kDegenerate treated as single points so that nothing divides by zero.
 */
#include "engine/physics/segment.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kDegenerate = 1e-12f;

}  // namespace

glm::vec3 ClosestPointOnSegment(glm::vec3 point, glm::vec3 start, glm::vec3 end) {
  const glm::vec3 along = end - start;
  const float length2 = glm::dot(along, along);
  if (length2 < kDegenerate) return start;
  // Point (6,1,0) against (0,0,0)-(4,0,0) gives 24 / 16 = 1.5, clamped to 1: the end point.
  const float t = std::clamp(glm::dot(point - start, along) / length2, 0.0f, 1.0f);
  return start + along * t;
}

// Minimises |A(s) - B(t)| over the unit square: solve for the unconstrained s, clamp,
// then take the best t for it, and re-solve s once if t had to be clamped.
SegmentPair ClosestPointsBetweenSegments(glm::vec3 startA, glm::vec3 endA, glm::vec3 startB, glm::vec3 endB) {
  const glm::vec3 alongA = endA - startA;
  const glm::vec3 alongB = endB - startB;
  const glm::vec3 between = startA - startB;
  const float lengthA2 = glm::dot(alongA, alongA);
  const float lengthB2 = glm::dot(alongB, alongB);
  const float f = glm::dot(alongB, between);
  float s = 0.0f;
  float t = 0.0f;
  if (lengthA2 < kDegenerate && lengthB2 < kDegenerate) {
    return SegmentPair{startA, startB};
  }
  if (lengthA2 < kDegenerate) {
    // The first segment is a point, so s stays 0 and startA is projected onto the second.
    t = std::clamp(f / lengthB2, 0.0f, 1.0f);
  } else {
    const float c = glm::dot(alongA, between);
    if (lengthB2 < kDegenerate) {
      s = std::clamp(-c / lengthA2, 0.0f, 1.0f);
    } else {
      const float b = glm::dot(alongA, alongB);
      const float denominator = lengthA2 * lengthB2 - b * b;
      // The denominator shrinks to zero as the segments become parallel; s = 0 is then as good a
      // start as any, and the clamping of t below corrects it.
      s = denominator > kDegenerate * lengthA2 * lengthB2 ? std::clamp((b * f - c * lengthB2) / denominator, 0.0f, 1.0f)
                                                          : 0.0f;
      t = (b * s + f) / lengthB2;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / lengthA2, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        // With t fixed at 1 this projects endB onto the first segment; the t = 0 case does so with
        // startB.
        s = std::clamp((b - c) / lengthA2, 0.0f, 1.0f);
      }
    }
  }
  return SegmentPair{startA + alongA * s, startB + alongB * t};
}

}  // namespace engine
