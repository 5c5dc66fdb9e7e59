#include "engine/physics/aabb_tree.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

int AabbTree::AllocateNode() {
  if (freeList_ < 0) {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  const int node = freeList_;
  freeList_ = nodes_[node].parent;
  nodes_[node] = Node{};
  return node;
}

void AabbTree::FreeNode(int node) {
  nodes_[node].parent = freeList_;
  nodes_[node].height = -1;
  freeList_ = node;
}

int AabbTree::CreateProxy(const Aabb& bounds, std::uint32_t item) {
  const int leaf = AllocateNode();
  nodes_[leaf].bounds = bounds.Grown(kMargin);
  nodes_[leaf].item = item;
  InsertLeaf(leaf);
  ++proxyCount_;
  return leaf;
}

void AabbTree::DestroyProxy(int proxy) {
  assert(proxy >= 0 && proxy < static_cast<int>(nodes_.size()) && nodes_[proxy].IsLeaf());
  RemoveLeaf(proxy);
  FreeNode(proxy);
  --proxyCount_;
}

bool AabbTree::MoveProxy(int proxy, const Aabb& bounds) {
  if (nodes_[proxy].bounds.Contains(bounds)) return false;
  RemoveLeaf(proxy);
  nodes_[proxy].bounds = bounds.Grown(kMargin);
  InsertLeaf(proxy);
  return true;
}

// Walks down towards the place where adding `bounds` grows the tree's total box cost
// least; the cost a subtree inherits is how much every ancestor box must grow.
int AabbTree::PickSibling(const Aabb& bounds) const {
  int index = root_;
  while (!nodes_[index].IsLeaf()) {
    const Node& node = nodes_[index];
    const float combined = Union(node.bounds, bounds).Cost();
    const float here = 2.0f * combined;
    const float inherited = 2.0f * (combined - node.bounds.Cost());
    auto descendCost = [&](int child) {
      const Aabb joined = Union(nodes_[child].bounds, bounds);
      const float grown = nodes_[child].IsLeaf() ? joined.Cost() : joined.Cost() - nodes_[child].bounds.Cost();
      return grown + inherited;
    };
    const float leftCost = descendCost(node.left);
    const float rightCost = descendCost(node.right);
    if (here < leftCost && here < rightCost) break;
    index = leftCost < rightCost ? node.left : node.right;
  }
  return index;
}

void AabbTree::InsertLeaf(int leaf) {
  nodes_[leaf].parent = -1;
  if (root_ < 0) {
    root_ = leaf;
    return;
  }
  const int sibling = PickSibling(nodes_[leaf].bounds);
  const int oldParent = nodes_[sibling].parent;
  const int newParent = AllocateNode();
  Node& parent = nodes_[newParent];
  parent.parent = oldParent;
  parent.bounds = Union(nodes_[leaf].bounds, nodes_[sibling].bounds);
  parent.height = nodes_[sibling].height + 1;
  parent.left = sibling;
  parent.right = leaf;
  nodes_[sibling].parent = newParent;
  nodes_[leaf].parent = newParent;
  if (oldParent < 0) {
    root_ = newParent;
  } else if (nodes_[oldParent].left == sibling) {
    nodes_[oldParent].left = newParent;
  } else {
    nodes_[oldParent].right = newParent;
  }
  RefitUpwards(newParent);
}

void AabbTree::RemoveLeaf(int leaf) {
  if (leaf == root_) {
    root_ = -1;
    return;
  }
  const int parent = nodes_[leaf].parent;
  const int grandParent = nodes_[parent].parent;
  const int sibling = nodes_[parent].left == leaf ? nodes_[parent].right : nodes_[parent].left;
  FreeNode(parent);
  nodes_[sibling].parent = grandParent;
  if (grandParent < 0) {
    root_ = sibling;
    return;
  }
  if (nodes_[grandParent].left == parent) {
    nodes_[grandParent].left = sibling;
  } else {
    nodes_[grandParent].right = sibling;
  }
  RefitUpwards(grandParent);
}

void AabbTree::RefitUpwards(int node) {
  while (node >= 0) {
    node = Balance(node);
    Node& current = nodes_[node];
    current.bounds = Union(nodes_[current.left].bounds, nodes_[current.right].bounds);
    current.height = 1 + std::max(nodes_[current.left].height, nodes_[current.right].height);
    node = current.parent;
  }
}

// Keeps sibling heights within one of each other, so traversals stay logarithmic
// even when colliders are added in spatial order (a track laid out piece by piece).
int AabbTree::Balance(int node) {
  const Node& current = nodes_[node];
  if (current.IsLeaf() || current.height < 2) return node;
  const int difference = nodes_[current.right].height - nodes_[current.left].height;
  if (difference > 1) return RotateUp(node, current.right);
  if (difference < -1) return RotateUp(node, current.left);
  return node;
}

// Lifts the tall child into `node`'s place; node keeps the child's shorter grandchild.
int AabbTree::RotateUp(int node, int child) {
  Node& a = nodes_[node];
  Node& c = nodes_[child];
  const int tall = nodes_[c.left].height > nodes_[c.right].height ? c.left : c.right;
  const int shorter = tall == c.left ? c.right : c.left;
  const int other = a.left == child ? a.right : a.left;

  c.parent = a.parent;
  if (c.parent < 0) {
    root_ = child;
  } else if (nodes_[c.parent].left == node) {
    nodes_[c.parent].left = child;
  } else {
    nodes_[c.parent].right = child;
  }
  c.left = node;
  c.right = tall;
  a.parent = child;
  a.left = other;
  a.right = shorter;
  nodes_[shorter].parent = node;

  a.bounds = Union(nodes_[a.left].bounds, nodes_[a.right].bounds);
  a.height = 1 + std::max(nodes_[a.left].height, nodes_[a.right].height);
  c.bounds = Union(a.bounds, nodes_[tall].bounds);
  c.height = 1 + std::max(a.height, nodes_[tall].height);
  return child;
}

}  // namespace engine
