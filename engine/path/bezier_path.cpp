/*
 * Edits a closed loop of cubic Bezier segments and evaluates points and derivatives on it. While
 * handles are automatic, a new spacing or anchor position leads to PlaceAutomaticHandles, which
 * rewrites the handles of the whole loop. Queries fetch their control points from the anchors on
 * each call, so an edit shows at once.
 */
#include "engine/path/bezier_path.h"

#include <utility>

#include "engine/math/vector.h"

namespace engine {

BezierPath BezierPath::Smooth(std::vector<Vector3> points, float controlSpacing) {
  BezierPath path;
  path.anchors_.reserve(points.size());
  for (const Vector3& point : points) path.anchors_.push_back({point, point, point, kWorldUp});
  path.SetControlSpacing(controlSpacing);
  return path;
}

BezierPath BezierPath::FromAnchors(std::vector<BezierAnchor> anchors) {
  BezierPath path;
  path.anchors_ = std::move(anchors);
  // With the flag off MoveAnchor keeps the given handles; a later SetControlSpacing turns it on
  // again and overwrites them.
  path.automaticHandles_ = false;
  return path;
}

bool BezierPath::MoveAnchor(int index, const Vector3& position) {
  if (index < 0 || index >= anchorCount()) return false;
  BezierAnchor& anchor = anchors_[static_cast<size_t>(index)];
  const Vector3 offset = position - anchor.position;
  anchor.position = position;
  if (automaticHandles_) {
    // The neighbours' handles depend on this position too, so moving one anchor places them all
    // again.
    PlaceAutomaticHandles();
  } else {
    anchor.handleIn += offset;
    anchor.handleOut += offset;
  }
  return true;
}

bool BezierPath::SetAnchorUp(int index, const Vector3& up) {
  if (index < 0 || index >= anchorCount()) return false;
  anchors_[static_cast<size_t>(index)].up = up;
  return true;
}

void BezierPath::SetControlSpacing(float controlSpacing) {
  controlSpacing_ = controlSpacing;
  automaticHandles_ = true;
  PlaceAutomaticHandles();
}

// Both handles lie on the line from the previous anchor to the next, so the road passes
// each anchor without a kink; each handle's length follows the gap on its own side, so a
// short segment next to a long one does not overshoot.
void BezierPath::PlaceAutomaticHandles() {
  const int count = anchorCount();
  for (int index = 0; index < count; ++index) {
    BezierAnchor& anchor = anchors_[static_cast<size_t>(index)];
    const Vector3 previous = anchors_[static_cast<size_t>(Wrap(index - 1))].position;
    const Vector3 next = anchors_[static_cast<size_t>(Wrap(index + 1))].position;
    Vector3 direction = NormalizeOrZero(next - previous);
    // With two anchors previous and next are the same point, so the direction comes from the other
    // anchor; if that is zero too, both handles sit on the anchor.
    if (direction == Vector3(0.0f)) direction = NormalizeOrZero(next - anchor.position);
    anchor.handleIn =
        anchor.position - direction * glm::distance(anchor.position, previous) * controlSpacing_;
    anchor.handleOut =
        anchor.position + direction * glm::distance(anchor.position, next) * controlSpacing_;
  }
}

std::array<Vector3, 4> BezierPath::SegmentControlPoints(int segment) const {
  // Wrap divides by the anchor count, so the path must not be empty. In a loop of four, segment 3
  // ends at anchor 0.
  const BezierAnchor& start = anchors_[static_cast<size_t>(Wrap(segment))];
  const BezierAnchor& end = anchors_[static_cast<size_t>(Wrap(segment + 1))];
  return {start.position, start.handleOut, end.handleIn, end.position};
}

Vector3 BezierPath::PointOnSegment(int segment, float t) const {
  const std::array<Vector3, 4> p = SegmentControlPoints(segment);
  const float u = 1.0f - t;
  return u * u * u * p[0] + 3.0f * u * u * t * p[1] + 3.0f * u * t * t * p[2] + t * t * t * p[3];
}

Vector3 BezierPath::DerivativeOnSegment(int segment, float t) const {
  const std::array<Vector3, 4> p = SegmentControlPoints(segment);
  const float u = 1.0f - t;
  // At t = 0 only the first term is left, so a handleOut lying on its anchor gives a zero
  // derivative there.
  return 3.0f * u * u * (p[1] - p[0]) + 6.0f * u * t * (p[2] - p[1]) + 3.0f * t * t * (p[3] - p[2]);
}

}  // namespace engine
