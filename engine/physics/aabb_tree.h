// Dynamic bounding-volume tree over fattened boxes: the broad phase that keeps ray
// casts and overlap searches sub-linear in the number of colliders. Leaves carry an
// item number and filter bits chosen by the owner; boxes are grown by a margin so that
// small moves do not touch the tree at all. Every inner node knows the filter bits found
// below it, so a search for some bits skips whole branches that hold none of them.
// Sections, in order: proxies and the rebuild; Query and Raycast; the nodes and their search
// records (four grandchildren's boxes side by side); the lane helpers of a ray; the search
// templates themselves, after the class.
#pragma once

#include "engine/physics/aabb.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace engine {

class AabbTree {
 public:
  static constexpr float kMargin = 0.2f;       // metres added on every side of a leaf's box
  static constexpr float kPrediction = 12.0f;  // a moving leaf's box reaches this many moves ahead
  // A longer move in one go is a jump (a car put back on the road), not a steady drive.
  static constexpr float kLongestPredictedMove = 2.0f;
  // How many ancestors above a moved leaf's parent are looked at for one whose box still holds it.
  static constexpr int kHoldingLevels = 4;

  // Returns the proxy (leaf) number that names this item in the tree.
  int CreateProxy(const Aabb& bounds, std::uint32_t item, std::uint32_t bits = ~0u);
  void SetProxyBits(int proxy, std::uint32_t bits);
  void DestroyProxy(int proxy);
  // Re-inserts the leaf only when `bounds` left its fattened box; returns whether it did.
  // The new fat box is stretched along `displacement` (the last move), so something
  // moving steadily is re-inserted only every few moves; after a jump it is not, or it
  // would reach far along the jump, in every search's way, for thousands of steps.
  bool MoveProxy(int proxy, const Aabb& bounds, glm::vec3 displacement);

  // Rebuilds the tree top-down over all leaves (proxy numbers stay valid). Inserting
  // one by one, as a scene loads, leaves a looser tree than sorting them all at once.
  void Rebuild();
  // Leaves created since the last rebuild: lets the owner decide when one pays off.
  int InsertedSinceRebuild() const { return insertedSinceRebuild_; }

  const Aabb& FatBounds(int proxy) const { return nodes_[proxy].bounds; }
  std::uint32_t Item(int proxy) const { return nodes_[proxy].item; }
  int ProxyCount() const { return proxyCount_; }
  int Height() const { return root_ < 0 ? 0 : nodes_[root_].height; }

  // Calls visit(item) for every leaf whose fat box overlaps `box` and whose bits share one
  // with `mask`; visit returns false to stop.
  template <class Visit>
  void Query(const Aabb& box, std::uint32_t mask, Visit&& visit) const;

  // Walks the leaves sharing a bit with `mask` whose fat box the ray enters within the best
  // distance so far. visit(item, bestDistance) returns the new best distance (return the
  // same value to keep searching everything, a smaller one to clip the ray, kStopSearch to
  // end the search).
  static constexpr float kStopSearch = -1.0f;  // short of every box, as no ray enters one behind it
  template <class Visit>
  void Raycast(const RaySegment& ray, float maxDistance, std::uint32_t mask, Visit&& visit) const;

 private:
  struct Node {
    Aabb bounds;
    int parent = -1;  // next free node while on the free list
    int left = -1;    // -1 for a leaf
    int right = -1;
    std::int16_t height = 0;  // leaves are 0, free nodes -1
    std::uint32_t item = 0;
    std::int8_t splitAxis = 0;  // axis along which the children's centres lie furthest apart
    bool leftIsLower = true;    // the left child's centre is the lower one on that axis
    bool tight = false;         // a leaf whose margin a rebuild has taken off already
    std::uint32_t bits = 0;     // a leaf's filter bits; an inner node's: those of its leaves
    int search = -1;            // an inner node's search record
    bool IsLeaf() const { return left < 0; }
  };
  // Four lanes side by side, which the compiler keeps in one SIMD register.
  using Float4 = float __attribute__((vector_size(16)));
  using Int4 = std::int32_t __attribute__((vector_size(16)));
  // What a search needs of an inner node, in two cache lines: the boxes of its
  // grandchildren, one per lane, so that a search opens two levels of the tree with one
  // visit and judges four boxes together. Lanes 0 and 1 come from the left child, 2 and 3
  // from the right; a child that is a leaf takes its first lane itself and leaves the
  // second empty (no bits). An inner node is named by its record, a leaf by ~item, so a
  // search never loads a node itself. Only inner nodes have records, and a rebuild lays
  // them out afresh, each branch's records together.
  struct alignas(64) Search {
    Float4 min[3];  // per axis
    Float4 max[3];
    Int4 bits;      // the filter bits found in that lane's branch
    std::int32_t code[4];  // inner node: its record; leaf: ~item
  };
  // Which way a ray walks a node's grandchildren: the split axes of the node and of its
  // two children, and whether the lower half lies first along each.
  struct Splits {
    std::int8_t axis[3];
    bool lowerFirst[3];
  };
  // Tall enough for any tree the height balancing allows with 2^40 leaves.
  static constexpr int kStackSize = 128;

  static std::int32_t LeafCode(std::uint32_t item) { return ~static_cast<std::int32_t>(item); }
  void WriteSearch(int node);
  int TakeSearchRecord();
  // The ray spread over four lanes per axis.
  struct WideRay {
    Float4 origin[3];
    Float4 inverse[3];
    bool positive[3];  // the direction does not point down that axis
    explicit WideRay(const RaySegment& ray);
  };
  // std::min and std::max lane by lane, with their operand order, so NaNs come out alike.
  static Float4 Min(Float4 a, Float4 b) { return b < a ? b : a; }
  static Float4 Max(Float4 a, Float4 b) { return a < b ? b : a; }
  // Per lane: the distance at which the ray enters that box, and how far it gets before it
  // leaves it (or reaches `best`). The same arithmetic, in the same order, as
  // RaySegment::EntryDistance, so both give the same answer bit for bit.
  static void EntryDistances(const WideRay& ray, const Search& s, float best, Float4& enter, Float4& exit);
  // The lanes in the order the tree has always been walked along this ray: the child that
  // lies first along the node's split axis, and within it the grandchild that lies first.
  static void RayOrder(const WideRay& ray, const Splits& splits, int (&order)[4]);
  int AllocateNode();
  void FreeNode(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  int PickSibling(const Aabb& bounds) const;
  void RefitUpwards(int node, bool rotate);
  void Refit(int node);
  void Rotate(int node);
  void Swap(int node, int child, int cousin);
  int BuildRange(int begin, int end);

  std::vector<Node> nodes_;
  std::vector<Search> search_;  // the inner nodes' records
  std::vector<Splits> splits_;  // by record, likewise
  std::vector<int> freeSearch_;  // records of nodes that were freed
  int root_ = -1;
  int freeList_ = -1;
  int proxyCount_ = 0;
  int insertedSinceRebuild_ = 0;
  std::vector<int> buildLeaves_;  // scratch for Rebuild, kept to avoid reallocating
};

template <class Visit>
void AabbTree::Query(const Aabb& box, std::uint32_t mask, Visit&& visit) const {
  if (root_ < 0 || (nodes_[root_].bits & mask) == 0 || !nodes_[root_].bounds.Overlaps(box)) return;
  if (nodes_[root_].IsLeaf()) {
    visit(nodes_[root_].item);
    return;
  }
  const Int4 wanted = Int4{} + static_cast<std::int32_t>(mask);
  std::array<std::int32_t, kStackSize> stack;
  int count = 0;
  stack[count++] = nodes_[root_].search;
  while (count > 0) {
    const std::int32_t code = stack[--count];
    if (code < 0) {
      if (!visit(static_cast<std::uint32_t>(~code))) return;
      continue;
    }
    const Search& s = search_[code];
    const Int4 overlaps = ((s.bits & wanted) != 0) & (s.min[0] <= box.max.x) & (s.max[0] >= box.min.x) &
                          (s.min[1] <= box.max.y) & (s.max[1] >= box.min.y) & (s.min[2] <= box.max.z) &
                          (s.max[2] >= box.min.z);
    assert(count + 4 <= kStackSize);
    // Pushed left to right, so the right side is searched first, as the tree has always been walked.
    for (int lane = 0; lane < 4; ++lane) {
      if (overlaps[lane]) stack[count++] = s.code[lane];
    }
  }
}

inline AabbTree::WideRay::WideRay(const RaySegment& ray) {
  const float origins[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float inverses[3] = {ray.inverseDirection.x, ray.inverseDirection.y, ray.inverseDirection.z};
  const float directions[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  for (int axis = 0; axis < 3; ++axis) {
    origin[axis] = Float4{} + origins[axis];
    inverse[axis] = Float4{} + inverses[axis];
    positive[axis] = directions[axis] >= 0.0f;
  }
}

inline void AabbTree::EntryDistances(const WideRay& ray, const Search& s, float best, Float4& enter, Float4& exit) {
  enter = Float4{};
  exit = Float4{} + best;
  for (int axis = 0; axis < 3; ++axis) {
    const Float4 low = (s.min[axis] - ray.origin[axis]) * ray.inverse[axis];
    const Float4 high = (s.max[axis] - ray.origin[axis]) * ray.inverse[axis];
    enter = Max(enter, Min(low, high));
    exit = Min(exit, Max(low, high));
  }
}

inline void AabbTree::RayOrder(const WideRay& ray, const Splits& splits, int (&order)[4]) {
  const int first = ray.positive[splits.axis[0]] == splits.lowerFirst[0] ? 0 : 1;
  const int firstWithin[2] = {ray.positive[splits.axis[1]] == splits.lowerFirst[1] ? 0 : 1,
                              ray.positive[splits.axis[2]] == splits.lowerFirst[2] ? 0 : 1};
  const int second = 1 - first;
  order[0] = 2 * first + firstWithin[first];
  order[1] = 2 * first + 1 - firstWithin[first];
  order[2] = 2 * second + firstWithin[second];
  order[3] = 2 * second + 1 - firstWithin[second];
}

// Children are judged when their grandparent is opened and searched in the order the
// binary tree would be walked, so a hit found early clips the rest. The others wait with
// the distance at which the ray enters them, and are dropped if the ray has been clipped
// short of that by the time their turn comes.
template <class Visit>
void AabbTree::Raycast(const RaySegment& ray, float maxDistance, std::uint32_t mask, Visit&& visit) const {
  if (root_ < 0 || (nodes_[root_].bits & mask) == 0) return;
  if (nodes_[root_].IsLeaf()) {
    if (ray.EntryDistance(nodes_[root_].bounds, maxDistance) >= 0.0f) visit(nodes_[root_].item, maxDistance);
    return;
  }
  const WideRay wide(ray);
  const Int4 wanted = Int4{} + static_cast<std::int32_t>(mask);
  // Codes and distances are kept apart so that a pop reads back just what one push wrote.
  std::array<std::int32_t, kStackSize> waiting;
  std::array<float, kStackSize> waitingEnter;
  int count = 0;
  float best = maxDistance;
  std::int32_t code = nodes_[root_].search;
  for (;;) {
    if (code >= 0) {
      const Search& s = search_[code];
      Float4 enter;
      Float4 exit;
      EntryDistances(wide, s, best, enter, exit);
      const Int4 hit = ((s.bits & wanted) != 0) & (enter <= exit);
      const int hitLanes = (hit[0] & 1) | (hit[1] & 2) | (hit[2] & 4) | (hit[3] & 8);
      // One lane, the usual case for a short ray on its way down: no order to work out.
      if (hitLanes != 0 && (hitLanes & (hitLanes - 1)) == 0) {
        code = s.code[__builtin_ctz(static_cast<unsigned>(hitLanes))];
        continue;
      }
      if (hitLanes != 0) {
        int order[4];
        RayOrder(wide, splits_[code], order);
        int hits[4];
        int found = 0;
        for (int lane : order) {
          if (hitLanes & (1 << lane)) hits[found++] = lane;
        }
        assert(count + 3 <= kStackSize);
        for (int k = found - 1; k > 0; --k) {
          waiting[count] = s.code[hits[k]];
          waitingEnter[count++] = enter[hits[k]];
        }
        code = s.code[hits[0]];
        continue;
      }
    } else {
      best = visit(static_cast<std::uint32_t>(~code), best);
    }
    do {
      if (count == 0) return;
      --count;
    } while (waitingEnter[count] > best);
    code = waiting[count];
  }
}

}  // namespace engine
