// Dynamic bounding-volume tree over fattened boxes: the broad phase that keeps ray
// casts and overlap searches sub-linear in the number of colliders. Leaves carry an
// item number chosen by the owner; boxes are grown by a margin so that small moves
// do not touch the tree at all.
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

  // Returns the proxy (leaf) number that names this item in the tree.
  int CreateProxy(const Aabb& bounds, std::uint32_t item);
  void DestroyProxy(int proxy);
  // Re-inserts the leaf only when `bounds` left its fattened box; returns whether it did.
  // The new fat box is stretched along `displacement` (the last move), so something
  // moving steadily is re-inserted only every few moves.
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

  // Calls visit(item) for every leaf whose fat box overlaps `box`; visit returns false to stop.
  template <class Visit>
  void Query(const Aabb& box, Visit&& visit) const;

  // Walks leaves whose fat box the ray enters within the best distance so far. visit(item, bestDistance) returns the new best distance (return the
  // same value to keep searching everything, a smaller one to clip the ray).
  template <class Visit>
  void Raycast(const RaySegment& ray, float maxDistance, Visit&& visit) const;

 private:
  struct Node {
    Aabb bounds;
    int parent = -1;  // next free node while on the free list
    int left = -1;    // -1 for a leaf
    int right = -1;
    std::int16_t height = 0;  // leaves are 0, free nodes -1
    std::uint32_t item = 0;
    bool IsLeaf() const { return left < 0; }
  };
  // What a search needs of an inner node, in one cache line: the boxes of both children
  // side by side (per axis: lowest of child 0 and 1, then highest of child 0 and 1), so a
  // node is opened with one load and its two children are judged together. A child that
  // is a leaf is named by ~item, so a search never loads the leaf itself.
  // Four floats side by side, which the compiler keeps in one SIMD register.
  using Float4 = float __attribute__((vector_size(16)));
  struct alignas(64) Children {
    Float4 x;
    Float4 y;
    Float4 z;
    std::int32_t code[2];      // inner child: its node; leaf child: ~item
    std::int8_t splitAxis = 0;  // axis along which the children's centres lie furthest apart
    bool firstIsLower = true;  // child 0's centre is the lower one on that axis
  };
  // Tall enough for any tree the height balancing allows with 2^40 leaves.
  static constexpr int kStackSize = 128;

  static std::int32_t LeafCode(std::uint32_t item) { return ~static_cast<std::int32_t>(item); }
  std::int32_t CodeOf(int node) const { return nodes_[node].IsLeaf() ? LeafCode(nodes_[node].item) : node; }
  void WriteChild(int node, int side);
  static bool ChildOverlaps(const Children& c, int side, const Aabb& box) {
    return c.x[side] <= box.max.x && c.x[2 + side] >= box.min.x && c.y[side] <= box.max.y &&
           c.y[2 + side] >= box.min.y && c.z[side] <= box.max.z && c.z[2 + side] >= box.min.z;
  }
  // The ray spread over four lanes per axis, for judging two children at once.
  struct WideRay {
    Float4 origin[3];
    Float4 inverse[3];
    bool positive[3];  // the direction does not point down that axis
    explicit WideRay(const RaySegment& ray);
  };
  // std::min and std::max lane by lane, with their operand order, so NaNs come out alike.
  static Float4 Min(Float4 a, Float4 b) { return b < a ? b : a; }
  static Float4 Max(Float4 a, Float4 b) { return a < b ? b : a; }
  // Lanes 0 and 1: the distance at which the ray enters child 0 and 1, and how far it
  // gets before it leaves them (or reaches `best`). The same arithmetic, in the same
  // order, as RaySegment::EntryDistance, so both give the same answer bit for bit.
  static void EntryDistances(const WideRay& ray, const Children& c, float best, Float4& enter, Float4& exit);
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
  std::vector<Children> children_;  // by node; meaningful for inner nodes only
  int root_ = -1;
  int freeList_ = -1;
  int proxyCount_ = 0;
  int insertedSinceRebuild_ = 0;
  std::vector<int> buildLeaves_;  // scratch for Rebuild, kept to avoid reallocating
};

template <class Visit>
void AabbTree::Query(const Aabb& box, Visit&& visit) const {
  if (root_ < 0) return;
  if (nodes_[root_].IsLeaf()) {
    if (nodes_[root_].bounds.Overlaps(box)) visit(nodes_[root_].item);
    return;
  }
  if (!nodes_[root_].bounds.Overlaps(box)) return;
  std::array<std::int32_t, kStackSize> stack;
  int count = 0;
  stack[count++] = root_;
  while (count > 0) {
    const std::int32_t code = stack[--count];
    if (code < 0) {
      if (!visit(static_cast<std::uint32_t>(~code))) return;
      continue;
    }
    const Children& c = children_[code];
    assert(count + 2 <= kStackSize);
    // Child 1 is pushed last and so searched first, as the tree has always been walked.
    if (ChildOverlaps(c, 0, box)) stack[count++] = c.code[0];
    if (ChildOverlaps(c, 1, box)) stack[count++] = c.code[1];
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

inline void AabbTree::EntryDistances(const WideRay& ray, const Children& c, float best, Float4& enter, Float4& exit) {
  enter = Float4{};
  exit = Float4{} + best;
  const Float4 bounds[3] = {c.x, c.y, c.z};
  for (int axis = 0; axis < 3; ++axis) {
    const Float4 t = (bounds[axis] - ray.origin[axis]) * ray.inverse[axis];  // near 0, near 1, far 0, far 1
    const Float4 swapped = __builtin_shufflevector(t, t, 2, 3, 0, 1);
    enter = Max(enter, Min(t, swapped));
    exit = Min(exit, Max(t, swapped));
  }
}

// A node's children are judged when the node is opened, and the child that lies first
// along the ray is searched first, judged by the axis that separates the two, so a hit
// found early clips the rest. The other child waits with the distance at which the ray
// enters it, and is dropped if the ray has been clipped short of that by then.
template <class Visit>
void AabbTree::Raycast(const RaySegment& ray, float maxDistance, Visit&& visit) const {
  if (root_ < 0) return;
  if (nodes_[root_].IsLeaf()) {
    if (ray.EntryDistance(nodes_[root_].bounds, maxDistance) >= 0.0f) visit(nodes_[root_].item, maxDistance);
    return;
  }
  const WideRay wide(ray);
  // Codes and distances are kept apart so that a pop reads back just what one push wrote.
  std::array<std::int32_t, kStackSize> waiting;
  std::array<float, kStackSize> waitingEnter;
  int count = 0;
  float best = maxDistance;
  std::int32_t code = root_;
  for (;;) {
    if (code >= 0) {
      const Children& c = children_[code];
      Float4 enter;
      Float4 exit;
      EntryDistances(wide, c, best, enter, exit);
      const int first = wide.positive[c.splitAxis] == c.firstIsLower ? 0 : 1;
      const int second = 1 - first;
      const bool hitFirst = enter[first] <= exit[first];
      const bool hitSecond = enter[second] <= exit[second];
      if (hitFirst) {
        if (hitSecond) {
          assert(count < kStackSize);
          waiting[count] = c.code[second];
          waitingEnter[count++] = enter[second];
        }
        code = c.code[first];
        if (code >= 0) __builtin_prefetch(&children_[code]);
        continue;
      }
      if (hitSecond) {
        code = c.code[second];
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
