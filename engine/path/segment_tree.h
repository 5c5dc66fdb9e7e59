// Finds the nearest point on a closed polyline without visiting every segment: a tree of
// boxes over runs of consecutive segments, which sit close together along a track.
#pragma once

#include <vector>

#include "engine/math/types.h"

namespace engine {

class SegmentTree {
 public:
  struct Hit {
    int segment = -1;              // from vertex segment to vertex segment + 1 (wrapping)
    float fraction = 0.0f;         // 0..1 along that segment
    float squaredDistance = 0.0f;  // from the query point to the nearest point
  };

  // Segment i runs from points[i] to points[(i + 1) % count], the last one closing the loop.
  void Build(const std::vector<Vector3>& points);
  bool empty() const { return starts_.empty(); }

  // The nearest point over all segments. Among equally near segments the lowest index
  // wins, so the answer is exactly the one a scan of every segment in order gives.
  Hit Nearest(const Vector3& point) const;

 private:
  struct Node {
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    int firstSegment = 0;
    int segmentCount = 0;  // only leaves hold segments
    int secondChild = -1;  // the first child follows its parent directly; -1 for a leaf
  };

  int BuildNode(int firstSegment, int segmentCount);
  void ScanLeaf(const Node& leaf, const Vector3& point, Hit& best) const;

  std::vector<Node> nodes_;
  std::vector<Vector3> starts_;
  std::vector<Vector3> deltas_;  // segment end minus start
  std::vector<float> inverseSquaredLengths_;
};

}  // namespace engine
