// Contacts against oriented boxes. Round shapes are tested in the box's own frame,
// box pairs with the separating-axis test over their 15 candidate axes.
// Sections, in order: box-space helpers; segment against box; corners and support points;
// the box pair's frame; sphere and capsule against a box; box against box.
#include "engine/physics/contacts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {
namespace {

glm::vec3 ToBoxSpace(const WorldShape& box, glm::vec3 point) {
  return glm::transpose(box.axes) * (point - box.center);
}

glm::vec3 ToWorldDirection(const WorldShape& box, glm::vec3 local) { return box.axes * local; }

float DistanceToBox2(glm::vec3 local, glm::vec3 half) {
  const glm::vec3 outside = glm::max(glm::abs(local) - half, glm::vec3(0.0f));
  return glm::dot(outside, outside);
}

// The way out of a box for a point inside it: through the nearest face.
void NearestFace(glm::vec3 local, glm::vec3 half, glm::vec3& normal, float& depth) {
  int axis = 0;
  for (int i = 1; i < 3; ++i) {
    if (half[i] - std::abs(local[i]) < half[axis] - std::abs(local[axis])) axis = i;
  }
  normal = glm::vec3(0.0f);
  normal[axis] = local[axis] < 0.0f ? -1.0f : 1.0f;
  depth = half[axis] - std::abs(local[axis]);
}

// Parameter along start + t * along (t in 0..1) of the point nearest the box. The squared
// distance is a convex piecewise quadratic whose pieces end where the segment crosses a
// face plane, so the minimum of each piece is solved exactly.
float ClosestParameterToBox(glm::vec3 start, glm::vec3 along, glm::vec3 half) {
  std::array<float, 8> cuts{};
  int count = 0;
  cuts[count++] = 0.0f;
  for (int axis = 0; axis < 3; ++axis) {
    if (std::abs(along[axis]) < 1e-12f) continue;
    for (float face : {-half[axis], half[axis]}) {
      const float t = (face - start[axis]) / along[axis];
      if (t > 0.0f && t < 1.0f) cuts[count++] = t;
    }
  }
  cuts[count++] = 1.0f;
  std::sort(cuts.begin(), cuts.begin() + count);
  float bestT = 0.0f;
  float bestDistance2 = std::numeric_limits<float>::infinity();
  for (int piece = 0; piece + 1 < count; ++piece) {
    const float low = cuts[piece];
    const float high = cuts[piece + 1];
    const glm::vec3 middle = start + along * (0.5f * (low + high));
    float slope = 0.0f;
    float curvature = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
      if (std::abs(middle[axis]) <= half[axis]) continue;
      const float face = middle[axis] > 0.0f ? half[axis] : -half[axis];
      slope += (start[axis] - face) * along[axis];
      curvature += along[axis] * along[axis];
    }
    const float t = curvature > 0.0f ? std::clamp(-slope / curvature, low, high) : 0.5f * (low + high);
    const float distance2 = DistanceToBox2(start + along * t, half);
    if (distance2 < bestDistance2) {
      bestDistance2 = distance2;
      bestT = t;
    }
  }
  return bestT;
}

// Shortest way to move a segment that crosses the box out of it, searched over the box's
// face normals and the segment crossed with each box edge (all in box space).
void SegmentExitFromBox(glm::vec3 start, glm::vec3 along, glm::vec3 half, glm::vec3& normal, float& depth) {
  depth = std::numeric_limits<float>::infinity();
  auto tryAxis = [&](glm::vec3 axis) {
    const float boxReach = glm::dot(half, glm::abs(axis));
    const float a = glm::dot(start, axis);
    const float b = glm::dot(start + along, axis);
    const float pushPositive = boxReach - std::min(a, b);
    const float pushNegative = std::max(a, b) + boxReach;
    if (pushPositive < depth) {
      depth = pushPositive;
      normal = axis;
    }
    if (pushNegative < depth) {
      depth = pushNegative;
      normal = -axis;
    }
  };
  for (int i = 0; i < 3; ++i) {
    glm::vec3 face(0.0f);
    face[i] = 1.0f;
    tryAxis(face);
  }
  for (int i = 0; i < 3; ++i) {
    glm::vec3 edge(0.0f);
    edge[i] = 1.0f;
    const glm::vec3 cross = glm::cross(along, edge);
    const float length = glm::length(cross);
    if (length > 1e-6f) tryAxis(cross / length);
  }
}

std::array<glm::vec3, 8> Corners(const WorldShape& box) {
  std::array<glm::vec3, 8> corners;
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 sign((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
    corners[i] = box.center + box.axes * (sign * box.halfExtents);
  }
  return corners;
}

glm::vec3 Support(const WorldShape& box, glm::vec3 direction) {
  const glm::vec3 local = glm::transpose(box.axes) * direction;
  const glm::vec3 sign(local.x < 0.0f ? -1.0f : 1.0f, local.y < 0.0f ? -1.0f : 1.0f, local.z < 0.0f ? -1.0f : 1.0f);
  return box.center + box.axes * (sign * box.halfExtents);
}

// Average of the corners of each box that lie in the other; edge-on-edge meetings
// have none, and then the midpoint of the two deepest corners stands for the contact.
glm::vec3 BoxPairPoint(const WorldShape& first, const WorldShape& second, glm::vec3 normal) {
  constexpr float kTolerance = 1e-3f;
  glm::vec3 sum(0.0f);
  int count = 0;
  auto collect = [&](const WorldShape& corners, const WorldShape& box) {
    for (const glm::vec3& corner : Corners(corners)) {
      const glm::vec3 local = glm::abs(ToBoxSpace(box, corner));
      if (glm::all(glm::lessThanEqual(local, box.halfExtents + glm::vec3(kTolerance)))) {
        sum += corner;
        ++count;
      }
    }
  };
  collect(first, second);
  collect(second, first);
  if (count > 0) return sum / static_cast<float>(count);
  return 0.5f * (Support(first, -normal) + Support(second, normal));
}

// The cosines between two boxes' axes and the offset of the second in the first's frame.
struct BoxPairFrame {
  float r[3][3];
  float absR[3][3];
  float t[3];

  BoxPairFrame(const WorldShape& first, const WorldShape& second) {
    const glm::vec3 between = second.center - first.center;
    for (int i = 0; i < 3; ++i) {
      t[i] = glm::dot(between, first.axes[i]);
      for (int j = 0; j < 3; ++j) {
        r[i][j] = glm::dot(first.axes[i], second.axes[j]);
        absR[i][j] = std::abs(r[i][j]);
      }
    }
  }
};

}  // namespace

bool ContactSphereBox(const WorldShape& sphere, const WorldShape& box, ShapeContact& contact) {
  const glm::vec3 local = ToBoxSpace(box, sphere.center);
  const glm::vec3 closest = glm::clamp(local, -box.halfExtents, box.halfExtents);
  const glm::vec3 outside = local - closest;
  const float distance2 = glm::dot(outside, outside);
  if (distance2 > sphere.radius * sphere.radius) return false;
  glm::vec3 normal;
  if (distance2 > 1e-12f) {
    const float distance = std::sqrt(distance2);
    normal = outside / distance;
    contact.depth = sphere.radius - distance;
  } else {
    NearestFace(local, box.halfExtents, normal, contact.depth);
    contact.depth += sphere.radius;
  }
  contact.normal = ToWorldDirection(box, normal);
  contact.point = box.center + box.axes * closest;
  return true;
}

bool ContactCapsuleBox(const WorldShape& capsule, const WorldShape& box, ShapeContact& contact) {
  const glm::vec3 start = ToBoxSpace(box, capsule.segmentStart);
  const glm::vec3 along = ToBoxSpace(box, capsule.segmentEnd) - start;
  const float t = ClosestParameterToBox(start, along, box.halfExtents);
  const glm::vec3 core = start + along * t;
  const glm::vec3 closest = glm::clamp(core, -box.halfExtents, box.halfExtents);
  const glm::vec3 outside = core - closest;
  const float distance2 = glm::dot(outside, outside);
  if (distance2 > capsule.radius * capsule.radius) return false;
  glm::vec3 normal;
  if (distance2 > 1e-12f) {
    const float distance = std::sqrt(distance2);
    normal = outside / distance;
    contact.depth = capsule.radius - distance;
  } else {
    SegmentExitFromBox(start, along, box.halfExtents, normal, contact.depth);
    contact.depth += capsule.radius;
  }
  contact.normal = ToWorldDirection(box, normal);
  contact.point = box.center + box.axes * closest;
  return true;
}

// Yes-or-no form of the separating-axis test: stops at the first axis that separates
// and never normalises an edge axis, since the sign of the gap is all it needs.
bool BoxesOverlap(const WorldShape& first, const WorldShape& second) {
  if (IsUpright(first) && IsUpright(second)) return UprightBoxesOverlap(first, second);
  const BoxPairFrame frame(first, second);
  const auto& r = frame.r;
  const auto& absR = frame.absR;
  const auto& t = frame.t;
  const glm::vec3& ha = first.halfExtents;
  const glm::vec3& hb = second.halfExtents;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(t[i]) > ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2]) return false;
  }
  for (int j = 0; j < 3; ++j) {
    const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::abs(distance) > hb[j] + ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j]) return false;
  }
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      if (1.0f - r[i][j] * r[i][j] < 1e-6f) continue;
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float reach = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j] + hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      if (std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > reach) return false;
    }
  }
  return true;
}

// Works in the first box's frame: R holds the cosines between the two boxes' axes and
// every one of the 15 candidate axes is measured from it without building the axis.
bool SeparateBoxes(const WorldShape& first, const WorldShape& second, ShapeContact& contact) {
  const BoxPairFrame frame(first, second);
  const auto& r = frame.r;
  const auto& absR = frame.absR;
  const auto& t = frame.t;
  const glm::vec3& ha = first.halfExtents;
  const glm::vec3& hb = second.halfExtents;
  float bestDepth = std::numeric_limits<float>::infinity();
  glm::vec3 bestNormal(0.0f, 1.0f, 0.0f);
  // The normal moves the first box away from the second, so it points against `distance`.
  auto consider = [&](float overlap, float distance, glm::vec3 axis) {
    bestDepth = overlap;
    bestNormal = distance > 0.0f ? -axis : axis;
  };
  for (int i = 0; i < 3; ++i) {
    const float reach = ha[i] + hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
    const float overlap = reach - std::abs(t[i]);
    if (overlap < 0.0f) return false;
    if (overlap < bestDepth) consider(overlap, t[i], first.axes[i]);
  }
  for (int j = 0; j < 3; ++j) {
    const float reach = hb[j] + ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
    const float distance = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    const float overlap = reach - std::abs(distance);
    if (overlap < 0.0f) return false;
    if (overlap < bestDepth) consider(overlap, distance, second.axes[j]);
  }
  // Edge axes must beat a face axis clearly: nearly parallel edges give noisy normals.
  constexpr float kEdgePreference = 1e-4f;
  for (int i = 0; i < 3; ++i) {
    const int i1 = (i + 1) % 3;
    const int i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      const float length2 = 1.0f - r[i][j] * r[i][j];
      if (length2 < 1e-6f) continue;
      const int j1 = (j + 1) % 3;
      const int j2 = (j + 2) % 3;
      const float reach = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j] + hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
      const float distance = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      const float length = std::sqrt(length2);
      const float overlap = (reach - std::abs(distance)) / length;
      if (overlap < 0.0f) return false;
      if (overlap + kEdgePreference < bestDepth) {
        consider(overlap, distance, glm::cross(first.axes[i], second.axes[j]) / length);
      }
    }
  }
  contact.normal = bestNormal;
  contact.depth = bestDepth;
  return true;
}

bool ContactBoxBox(const WorldShape& first, const WorldShape& second, ShapeContact& contact) {
  if (!SeparateBoxes(first, second, contact)) return false;
  contact.point = BoxPairPoint(first, second, contact.normal);
  return true;
}

}  // namespace engine
