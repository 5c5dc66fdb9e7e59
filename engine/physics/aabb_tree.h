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
  static constexpr float kMargin = 0.1f;  // metres added on every side of a leaf's box

  // Returns the proxy (leaf) number that names this item in the tree.
  int CreateProxy(const Aabb& bounds, std::uint32_t item);
  void DestroyProxy(int proxy);
  // Re-inserts the leaf only when `bounds` left its fattened box; returns whether it did.
  bool MoveProxy(int proxy, const Aabb& bounds);

  const Aabb& FatBounds(int proxy) const { return nodes_[proxy].bounds; }
  std::uint32_t Item(int proxy) const { return nodes_[proxy].item; }
  int ProxyCount() const { return proxyCount_; }
  int Height() const { return root_ < 0 ? 0 : nodes_[root_].height; }

  // Calls visit(item) for every leaf whose fat box overlaps `box`; visit returns false to stop.
  template <class Visit>
  void Query(const Aabb& box, Visit&& visit) const;

  // Walks leaves whose fat box the ray enters within the best distance so far, nearer
  // subtrees first. visit(item, bestDistance) returns the new best distance (return the
  // same value to keep searching everything, a smaller one to clip the ray).
  template <class Visit>
  void Raycast(const RaySegment& ray, float maxDistance, Visit&& visit) const;

 private:
  struct Node {
    Aabb bounds;
    int parent = -1;  // next free node while on the free list
    int left = -1;    // -1 for a leaf
    int right = -1;
    int height = 0;   // leaves are 0
    std::uint32_t item = 0;
    bool IsLeaf() const { return left < 0; }
  };
  // Tall enough for any tree the height balancing allows with 2^40 leaves.
  static constexpr int kStackSize = 128;

  int AllocateNode();
  void FreeNode(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  int PickSibling(const Aabb& bounds) const;
  void RefitUpwards(int node);
  int Balance(int node);
  int RotateUp(int node, int child);

  std::vector<Node> nodes_;
  int root_ = -1;
  int freeList_ = -1;
  int proxyCount_ = 0;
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

template <class Visit>
void AabbTree::Raycast(const RaySegment& ray, float maxDistance, Visit&& visit) const {
  if (root_ < 0) return;
  struct Entry {
    int node;
    float distance;
  };
  std::array<Entry, kStackSize> stack;
  int count = 0;
  float best = maxDistance;
  const float rootEntry = ray.EntryDistance(nodes_[root_].bounds, best);
  if (rootEntry < 0.0f) return;
  stack[count++] = Entry{root_, rootEntry};
  while (count > 0) {
    const Entry entry = stack[--count];
    if (entry.distance > best) continue;
    const Node& node = nodes_[entry.node];
    if (node.IsLeaf()) {
      best = visit(node.item, best);
      continue;
    }
    const float leftEntry = ray.EntryDistance(nodes_[node.left].bounds, best);
    const float rightEntry = ray.EntryDistance(nodes_[node.right].bounds, best);
    assert(count + 2 <= kStackSize);
    // The nearer child goes on top so it is searched first and clips the other.
    const bool leftFirst = leftEntry >= 0.0f && (rightEntry < 0.0f || leftEntry <= rightEntry);
    const Entry near = leftFirst ? Entry{node.left, leftEntry} : Entry{node.right, rightEntry};
    const Entry far = leftFirst ? Entry{node.right, rightEntry} : Entry{node.left, leftEntry};
    if (far.distance >= 0.0f) stack[count++] = far;
    if (near.distance >= 0.0f) stack[count++] = near;
  }
}

}  // namespace engine
