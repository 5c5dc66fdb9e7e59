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
    std::int8_t splitAxis = 0;     // axis along which the children's centres lie furthest apart
    bool leftIsLower = true;       // the left child's centre is the lower one on that axis
    bool IsLeaf() const { return left < 0; }
  };
  // Tall enough for any tree the height balancing allows with 2^40 leaves.
  static constexpr int kStackSize = 128;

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
  int root_ = -1;
  int freeList_ = -1;
  int proxyCount_ = 0;
  int insertedSinceRebuild_ = 0;
  std::vector<int> buildLeaves_;  // scratch for Rebuild, kept to avoid reallocating
};

template <class Visit>
void AabbTree::Query(const Aabb& box, Visit&& visit) const {
  if (root_ < 0) return;
  std::array<int, kStackSize> stack;
  int count = 0;
  stack[count++] = root_;
  while (count > 0) {
    const Node& node = nodes_[stack[--count]];
    if (!node.bounds.Overlaps(box)) continue;
    if (node.IsLeaf()) {
      if (!visit(node.item)) return;
      continue;
    }
    assert(count + 2 <= kStackSize);
    stack[count++] = node.left;
    stack[count++] = node.right;
  }
}

// Each node's box is tested when it is taken off the stack, right after it is loaded,
// and the child that lies first along the ray is searched first, judged by the axis
// that separates the two children, so a hit found early clips the rest.
template <class Visit>
void AabbTree::Raycast(const RaySegment& ray, float maxDistance, Visit&& visit) const {
  if (root_ < 0) return;
  std::array<int, kStackSize> stack;
  int count = 0;
  float best = maxDistance;
  stack[count++] = root_;
  while (count > 0) {
    const Node& node = nodes_[stack[--count]];
    if (ray.EntryDistance(node.bounds, best) < 0.0f) continue;
    if (node.IsLeaf()) {
      best = visit(node.item, best);
      continue;
    }
    assert(count + 2 <= kStackSize);
    const bool leftFirst = (ray.direction[node.splitAxis] >= 0.0f) == node.leftIsLower;
    // Fetching both children now hides the wait for the one popped next.
    __builtin_prefetch(&nodes_[node.left]);
    __builtin_prefetch(&nodes_[node.right]);
    stack[count++] = leftFirst ? node.right : node.left;
    stack[count++] = leftFirst ? node.left : node.right;
  }
}

}  // namespace engine
