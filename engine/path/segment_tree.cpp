/*
 * Finds the segment of a closed polyline nearest to a point, using a binary tree of bounding
 * boxes. Build stores each segment as start, delta and inverse squared length, then BuildNode
 * splits the index range in halves down to small leaves. Nearest walks that tree depth first,
 * skips boxes that cannot beat the best hit so far, and leaves the exact distances to ScanLeaf.
 */
#include "engine/path/segment_tree.h"

#include <algorithm>

#include "engine/math/scalar.h"

namespace engine {
namespace {

constexpr int kSegmentsPerLeaf = 8;
// A binary tree over at most 2^31 segments is never deeper than this.
constexpr int kStackSize = 64;

float SquaredDistanceToBox(const Vector3& point, const Vector3& min, const Vector3& max) {
  // On each axis at most one of the two differences is positive, and inside the box neither is.
  // For a box from 0 to 2 and a point at 5 they are -5 and 3, so that axis adds 9.
  const Vector3 outside = glm::max(glm::max(min - point, point - max), Vector3(0.0f));
  return glm::dot(outside, outside);
}

// True when a box this far away cannot hold anything as near as best. The margin keeps
// float rounding in the box test from hiding a segment that ties with best.
bool CannotBeat(float boxSquaredDistance, float bestSquaredDistance) {
  return boxSquaredDistance > bestSquaredDistance * 1.0001f + 1e-12f;
}

}  // namespace

void SegmentTree::Build(const std::vector<Vector3>& points) {
  nodes_.clear();
  starts_.clear();
  deltas_.clear();
  inverseSquaredLengths_.clear();
  const int count = static_cast<int>(points.size());
  if (count == 0) return;
  for (int index = 0; index < count; ++index) {
    const Vector3& start = points[static_cast<size_t>(index)];
    // The modulo closes the loop: the last segment runs back to point 0, and a single point makes
    // one segment of zero length.
    const Vector3 delta = points[static_cast<size_t>((index + 1) % count)] - start;
    const float squaredLength = glm::dot(delta, delta);
    starts_.push_back(start);
    deltas_.push_back(delta);
    // Zero stands in for the inverse of a zero length, so ScanLeaf gets fraction 0 instead of
    // dividing by zero.
    inverseSquaredLengths_.push_back(squaredLength > 0.0f ? 1.0f / squaredLength : 0.0f);
  }
  // This is an estimate, not a bound: 40 segments split into eight leaves of five, 15 nodes
  // against 12 reserved, so nodes_ may still reallocate during the build.
  nodes_.reserve(static_cast<size_t>(2 * (count / kSegmentsPerLeaf + 1)));
  BuildNode(0, count);
}

int SegmentTree::BuildNode(int firstSegment, int segmentCount) {
  const int index = static_cast<int>(nodes_.size());
  nodes_.emplace_back();
  if (segmentCount <= kSegmentsPerLeaf) {
    Node& leaf = nodes_.back();
    leaf.firstSegment = firstSegment;
    leaf.segmentCount = segmentCount;
    leaf.min = leaf.max = starts_[static_cast<size_t>(firstSegment)];
    for (int segment = firstSegment; segment < firstSegment + segmentCount; ++segment) {
      const Vector3& start = starts_[static_cast<size_t>(segment)];
      const Vector3 end = start + deltas_[static_cast<size_t>(segment)];
      leaf.min = glm::min(leaf.min, glm::min(start, end));
      leaf.max = glm::max(leaf.max, glm::max(start, end));
    }
    return index;
  }
  const int firstHalf = segmentCount / 2;
  // The first half must be built first: its root then lands at index + 1, where Nearest looks for
  // it without a stored link.
  const int firstChild = BuildNode(firstSegment, firstHalf);
  const int secondChild = BuildNode(firstSegment + firstHalf, segmentCount - firstHalf);
  // Children were appended after this node, so take the reference only now.
  Node& node = nodes_[static_cast<size_t>(index)];
  node.secondChild = secondChild;
  node.min = glm::min(nodes_[static_cast<size_t>(firstChild)].min,
                      nodes_[static_cast<size_t>(secondChild)].min);
  node.max = glm::max(nodes_[static_cast<size_t>(firstChild)].max,
                      nodes_[static_cast<size_t>(secondChild)].max);
  return index;
}

void SegmentTree::ScanLeaf(const Node& leaf, const Vector3& point, Hit& best) const {
  for (int segment = leaf.firstSegment; segment < leaf.firstSegment + leaf.segmentCount;
       ++segment) {
    const size_t i = static_cast<size_t>(segment);
    const Vector3 toPoint = point - starts_[i];
    // For a segment from (0,0,0) to (4,0,0) and the point (1,2,0) this is 4 / 16 = 0.25, and the
    // squared distance becomes 4.
    const float fraction = Clamp01(glm::dot(toPoint, deltas_[i]) * inverseSquaredLengths_[i]);
    const Vector3 offset = toPoint - deltas_[i] * fraction;
    const float squaredDistance = glm::dot(offset, offset);
    // Leaves are visited in an order that depends on the point, so equal distances go to the lower
    // segment index to keep the result independent of it.
    if (squaredDistance < best.squaredDistance ||
        (squaredDistance == best.squaredDistance && segment < best.segment)) {
      best = {segment, fraction, squaredDistance};
    }
  }
}

SegmentTree::Hit SegmentTree::Nearest(const Vector3& point) const {
  Hit best{-1, 0.0f, kInfinity};
  if (nodes_.empty()) return best;
  int stack[kStackSize];
  int top = 0;
  stack[top++] = 0;
  while (top > 0) {
    const Node& node = nodes_[static_cast<size_t>(stack[--top])];
    // Tested when popped rather than when pushed, because best may have shrunk in between.
    if (CannotBeat(SquaredDistanceToBox(point, node.min, node.max), best.squaredDistance)) {
      continue;
    }
    if (node.secondChild < 0) {
      ScanLeaf(node, point, best);
      continue;
    }
    // Visit the nearer child first so that the farther one is usually pruned.
    const int first = static_cast<int>(&node - nodes_.data()) + 1;
    const int second = node.secondChild;
    const Node& a = nodes_[static_cast<size_t>(first)];
    const Node& b = nodes_[static_cast<size_t>(second)];
    const bool firstIsNearer =
        SquaredDistanceToBox(point, a.min, a.max) <= SquaredDistanceToBox(point, b.min, b.max);
    // The nearer child goes on top of the stack and is popped next. Each level leaves at most one
    // sibling waiting, so the stack grows with the tree's depth, not its size.
    stack[top++] = firstIsNearer ? second : first;
    stack[top++] = firstIsNearer ? first : second;
  }
  return best;
}

}  // namespace engine
