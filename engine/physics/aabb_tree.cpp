// The broad phase's tree of boxes. Sections, in order: node pool; proxies (make, destroy,
// bits, move); inserting and removing leaves; refitting upwards; each node's search record of
// its grandchildren; rotations; the rebuild from scratch by surface-area cuts.
#include "engine/physics/aabb_tree.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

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
  if (nodes_[node].search >= 0) freeSearch_.push_back(nodes_[node].search);
  nodes_[node].search = -1;
  nodes_[node].parent = freeList_;
  nodes_[node].height = -1;
  freeList_ = node;
}

int AabbTree::CreateProxy(const Aabb& bounds, std::uint32_t item, std::uint32_t bits) {
  const int leaf = AllocateNode();
  nodes_[leaf].bounds = bounds.Grown(kMargin);
  nodes_[leaf].item = item;
  nodes_[leaf].bits = bits;
  InsertLeaf(leaf);
  ++proxyCount_;
  ++insertedSinceRebuild_;
  return leaf;
}

void AabbTree::DestroyProxy(int proxy) {
  assert(proxy >= 0 && proxy < static_cast<int>(nodes_.size()) && nodes_[proxy].IsLeaf());
  RemoveLeaf(proxy);
  FreeNode(proxy);
  --proxyCount_;
}

// The bits of every node above change with the leaf's, and each node's bits are in the
// search records of its parent and grandparent.
void AabbTree::SetProxyBits(int proxy, std::uint32_t bits) {
  nodes_[proxy].bits = bits;
  for (int node = nodes_[proxy].parent; node >= 0; node = nodes_[node].parent) {
    nodes_[node].bits = nodes_[nodes_[node].left].bits | nodes_[nodes_[node].right].bits;
    WriteSearch(node);
  }
}

bool AabbTree::MoveProxy(int proxy, const Aabb& bounds, glm::vec3 displacement) {
  if (nodes_[proxy].bounds.Contains(bounds)) return false;
  Aabb fat = bounds.Grown(kMargin);
  const bool steady = glm::dot(displacement, displacement) <= kLongestPredictedMove * kLongestPredictedMove;
  const glm::vec3 reach = steady ? displacement * kPrediction : glm::vec3(0.0f);
  fat.min += glm::min(reach, glm::vec3(0.0f));
  fat.max += glm::max(reach, glm::vec3(0.0f));
  nodes_[proxy].tight = false;
  // Still inside the box of a near ancestor: every ancestor above it still holds the leaf,
  // so the search for a better place in the tree can wait until it leaves that box too.
  // The boxes between grow to hold it; a car's colliders moving together mostly stay in
  // the branch of their own car that way instead of being taken out and put back.
  int holder = nodes_[proxy].parent;
  for (int level = 0; holder >= 0 && level < kHoldingLevels && !nodes_[holder].bounds.Contains(fat); ++level) {
    holder = nodes_[holder].parent;
  }
  if (holder >= 0 && nodes_[holder].bounds.Contains(fat)) {
    nodes_[proxy].bounds = fat;
    const int parent = nodes_[proxy].parent;
    if (parent == holder) {
      WriteSearch(parent);
      if (nodes_[parent].parent >= 0) WriteSearch(nodes_[parent].parent);
    } else {
      RefitUpwards(parent, false);
    }
    return true;
  }
  RemoveLeaf(proxy);
  nodes_[proxy].bounds = fat;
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
  parent.height = static_cast<std::int16_t>(nodes_[sibling].height + 1);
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
  Refit(newParent);
  RefitUpwards(oldParent, true);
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
  // Removal only shrinks boxes; the insertion that usually follows does the rotating.
  RefitUpwards(grandParent, false);
}

// Stops at the first ancestor whose box and height come out unchanged: nothing above
// it can change either, and most moves only disturb the bottom of the tree.
void AabbTree::RefitUpwards(int node, bool rotate) {
  while (node >= 0) {
    const Aabb before = nodes_[node].bounds;
    const int heightBefore = nodes_[node].height;
    const std::uint32_t bitsBefore = nodes_[node].bits;
    if (rotate) Rotate(node);
    Refit(node);
    const Node& current = nodes_[node];
    if (current.height == heightBefore && current.bits == bitsBefore && current.bounds.min == before.min &&
        current.bounds.max == before.max) {
      // The parent's search record holds this node's children, which may have changed.
      if (current.parent >= 0) WriteSearch(current.parent);
      return;
    }
    node = current.parent;
  }
}

void AabbTree::Refit(int node) {
  Node& current = nodes_[node];
  const Aabb& left = nodes_[current.left].bounds;
  const Aabb& right = nodes_[current.right].bounds;
  current.bounds = Union(left, right);
  current.height = static_cast<std::int16_t>(1 + std::max(nodes_[current.left].height, nodes_[current.right].height));
  current.bits = nodes_[current.left].bits | nodes_[current.right].bits;
  const glm::vec3 apart = (right.min + right.max) - (left.min + left.max);
  const glm::vec3 distance(std::abs(apart.x), std::abs(apart.y), std::abs(apart.z));
  const int axis = distance.x >= distance.y && distance.x >= distance.z ? 0 : (distance.y >= distance.z ? 1 : 2);
  current.splitAxis = static_cast<std::int8_t>(axis);
  current.leftIsLower = apart[axis] >= 0.0f;
  // The parent's record is rewritten by whoever refits the parent next.
  WriteSearch(node);
}

// A node's search record holds its grandchildren, so a change below a node reaches the
// records of its parent and of its grandparent.
void AabbTree::WriteSearch(int node) {
  const Node& current = nodes_[node];
  float low[3][4] = {};
  float high[3][4] = {};
  std::int32_t bits[4] = {};
  if (current.search < 0) nodes_[node].search = TakeSearchRecord();
  Search& s = search_[current.search];
  Splits& splits = splits_[current.search];
  auto put = [&](int lane, int box) {
    const Node& n = nodes_[box];
    for (int axis = 0; axis < 3; ++axis) {
      low[axis][lane] = n.bounds.min[axis];
      high[axis][lane] = n.bounds.max[axis];
    }
    bits[lane] = static_cast<std::int32_t>(n.bits);
    assert(!n.IsLeaf() || n.item <= static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()));
    assert(n.IsLeaf() || n.search >= 0);
    s.code[lane] = n.IsLeaf() ? LeafCode(n.item) : n.search;
  };
  splits.axis[0] = current.splitAxis;
  splits.lowerFirst[0] = current.leftIsLower;
  const int children[2] = {current.left, current.right};
  for (int side = 0; side < 2; ++side) {
    const Node& child = nodes_[children[side]];
    if (child.IsLeaf()) {
      put(2 * side, children[side]);
      s.code[2 * side + 1] = 0;
      splits.axis[1 + side] = 0;
      splits.lowerFirst[1 + side] = true;
    } else {
      put(2 * side, child.left);
      put(2 * side + 1, child.right);
      splits.axis[1 + side] = child.splitAxis;
      splits.lowerFirst[1 + side] = child.leftIsLower;
    }
  }
  for (int axis = 0; axis < 3; ++axis) {
    s.min[axis] = Float4{low[axis][0], low[axis][1], low[axis][2], low[axis][3]};
    s.max[axis] = Float4{high[axis][0], high[axis][1], high[axis][2], high[axis][3]};
  }
  s.bits = Int4{bits[0], bits[1], bits[2], bits[3]};
}

int AabbTree::TakeSearchRecord() {
  if (!freeSearch_.empty()) {
    const int record = freeSearch_.back();
    freeSearch_.pop_back();
    return record;
  }
  search_.emplace_back();
  splits_.emplace_back();
  return static_cast<int>(search_.size()) - 1;
}

// Swaps a child of `node` with a grandchild on the other side when that shrinks the
// box of the subtree that changes. Judged by box cost rather than by height, so a
// track laid out piece by piece keeps neighbours together and stays shallow.
void AabbTree::Rotate(int node) {
  const Node& current = nodes_[node];
  if (current.IsLeaf()) return;
  float bestGain = 0.0f;
  int bestChild = -1;
  int bestCousin = -1;
  auto consider = [&](int child, int other) {
    const Node& otherNode = nodes_[other];
    if (otherNode.IsLeaf()) return;
    const float before = otherNode.bounds.Cost();
    for (int cousin : {otherNode.left, otherNode.right}) {
      const int stays = cousin == otherNode.left ? otherNode.right : otherNode.left;
      const float gain = before - Union(nodes_[child].bounds, nodes_[stays].bounds).Cost();
      if (gain > bestGain) {
        bestGain = gain;
        bestChild = child;
        bestCousin = cousin;
      }
    }
  };
  consider(current.left, current.right);
  consider(current.right, current.left);
  if (bestChild >= 0) Swap(node, bestChild, bestCousin);
}

// `child` (under node) and `cousin` (under node's other child) trade places.
void AabbTree::Swap(int node, int child, int cousin) {
  const int uncle = nodes_[cousin].parent;
  Node& top = nodes_[node];
  Node& middle = nodes_[uncle];
  (top.left == child ? top.left : top.right) = cousin;
  (middle.left == cousin ? middle.left : middle.right) = child;
  nodes_[cousin].parent = node;
  nodes_[child].parent = uncle;
  Refit(uncle);
}

void AabbTree::Rebuild() {
  buildLeaves_.clear();
  for (int index = 0; index < static_cast<int>(nodes_.size()); ++index) {
    const Node& node = nodes_[index];
    if (node.height < 0) continue;
    if (node.IsLeaf()) {
      // Scenery that never moves keeps no margin: tighter boxes let rays through sooner.
      // The shrunk box still holds the shape, and a leaf that does move gets its margin back.
      // Only once: shrunk again by a later rebuild, the box would cut into the shape, and
      // rays would miss the ends of the road's pieces.
      if (!node.tight) nodes_[index].bounds = node.bounds.Grown(-kMargin);
      nodes_[index].tight = true;
      buildLeaves_.push_back(index);
    } else {
      FreeNode(index);
    }
  }
  // Every inner node is built anew, so their records are laid out anew, in build order.
  search_.clear();
  splits_.clear();
  freeSearch_.clear();
  insertedSinceRebuild_ = 0;
  root_ = buildLeaves_.empty() ? -1 : BuildRange(0, static_cast<int>(buildLeaves_.size()));
  if (root_ >= 0) nodes_[root_].parent = -1;
}

// Splits the leaves' centres along the longest axis where the surface-area estimate of
// the two halves is lowest, trying a handful of evenly spaced cuts.
int AabbTree::BuildRange(int begin, int end) {
  if (end - begin == 1) return buildLeaves_[begin];
  auto centre = [&](int leaf, int axis) {
    const Aabb& box = nodes_[leaf].bounds;
    return 0.5f * (box.min[axis] + box.max[axis]);
  };
  Aabb centres{glm::vec3(1e30f), glm::vec3(-1e30f)};
  for (int i = begin; i < end; ++i) {
    const Aabb& box = nodes_[buildLeaves_[i]].bounds;
    const glm::vec3 middle = 0.5f * (box.min + box.max);
    centres = Union(centres, Aabb{middle, middle});
  }
  const glm::vec3 extent = centres.max - centres.min;
  const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
  auto first = buildLeaves_.begin() + begin;
  auto last = buildLeaves_.begin() + end;
  auto middle = first + (end - begin) / 2;
  if (extent[axis] > 0.0f) {
    constexpr int kCuts = 12;
    float bestCost = std::numeric_limits<float>::infinity();
    float bestCut = 0.0f;
    for (int cut = 1; cut < kCuts; ++cut) {
      const float position = centres.min[axis] + extent[axis] * static_cast<float>(cut) / kCuts;
      Aabb below{glm::vec3(1e30f), glm::vec3(-1e30f)};
      Aabb above = below;
      int belowCount = 0;
      for (auto it = first; it != last; ++it) {
        const bool isBelow = centre(*it, axis) < position;
        (isBelow ? below : above) = Union(isBelow ? below : above, nodes_[*it].bounds);
        belowCount += isBelow;
      }
      const int aboveCount = (end - begin) - belowCount;
      if (belowCount == 0 || aboveCount == 0) continue;
      const float cost = below.Cost() * static_cast<float>(belowCount) + above.Cost() * static_cast<float>(aboveCount);
      if (cost < bestCost) {
        bestCost = cost;
        bestCut = position;
      }
    }
    if (bestCost < std::numeric_limits<float>::infinity()) {
      middle = std::partition(first, last, [&](int leaf) { return centre(leaf, axis) < bestCut; });
    }
  }
  if (middle == first || middle == last) {
    middle = first + (end - begin) / 2;
    std::nth_element(first, middle, last, [&](int a, int b) { return centre(a, axis) < centre(b, axis); });
  }
  const int split = static_cast<int>(middle - buildLeaves_.begin());
  const int left = BuildRange(begin, split);
  const int right = BuildRange(split, end);
  const int parent = AllocateNode();
  nodes_[parent].left = left;
  nodes_[parent].right = right;
  nodes_[left].parent = parent;
  nodes_[right].parent = parent;
  Refit(parent);
  return parent;
}

}  // namespace engine
