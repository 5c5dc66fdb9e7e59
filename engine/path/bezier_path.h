// The editable shape of a closed race track: anchors the road passes through, the Bezier
// handles that bend it between them, and how far each anchor banks the road.
#pragma once

#include <array>
#include <vector>

#include "engine/math/types.h"

namespace engine {

struct BezierAnchor {
  Vector3 position{0.0f};   // where the road passes
  Vector3 handleIn{0.0f};   // control point on the way in, in the same space as position
  Vector3 handleOut{0.0f};  // control point on the way out
  Vector3 up = kWorldUp;    // the road's up here; tilting it banks the road
};

// A closed loop of cubic Bezier segments: segment i runs from anchor i to anchor i + 1, and
// the last one back to the first. Coordinates are in whatever space the anchors are given
// in; the path never applies a transform of its own.
class BezierPath {
 public:
  // Handle length as a share of the distance to the neighbour on that side. About 1/3
  // follows a circle closely when the anchors are spread evenly round it.
  static constexpr float kDefaultControlSpacing = 0.35f;

  BezierPath() = default;
  // A smooth loop through points with handles placed automatically.
  static BezierPath Smooth(std::vector<Vector3> points,
                           float controlSpacing = kDefaultControlSpacing);
  // A loop with the handles given; MoveAnchor carries them along with their anchor.
  static BezierPath FromAnchors(std::vector<BezierAnchor> anchors);

  int anchorCount() const { return static_cast<int>(anchors_.size()); }
  // Fewer than two anchors make no segment.
  int segmentCount() const { return anchorCount() >= 2 ? anchorCount() : 0; }
  const std::vector<BezierAnchor>& anchors() const { return anchors_; }
  const BezierAnchor& anchor(int index) const { return anchors_[static_cast<size_t>(index)]; }
  bool automaticHandles() const { return automaticHandles_; }
  float controlSpacing() const { return controlSpacing_; }

  // Each returns false and changes nothing when the index is outside the path.
  bool MoveAnchor(int index, const Vector3& position);
  bool SetAnchorUp(int index, const Vector3& up);
  // Switches to automatic handles with this spacing.
  void SetControlSpacing(float controlSpacing);

  std::array<Vector3, 4> SegmentControlPoints(int segment) const;
  // t runs 0..1 over the segment, but not at a steady speed.
  Vector3 PointOnSegment(int segment, float t) const;
  // The curve's derivative at t: along the road, not normalised, zero at a cusp.
  Vector3 DerivativeOnSegment(int segment, float t) const;

 private:
  void PlaceAutomaticHandles();
  int Wrap(int index) const { return (index + anchorCount()) % anchorCount(); }

  std::vector<BezierAnchor> anchors_;
  bool automaticHandles_ = true;
  float controlSpacing_ = kDefaultControlSpacing;
};

}  // namespace engine
