/*
 * Builds a bounding volume tree over a mesh's triangles and finds the nearest one a ray meets. The
 * constructor gathers the valid triangles and their centres, then Build reorders both arrays in
 * step while appending nodes depth first, so a leaf is just a range of triangles_. Raycast walks
 * that tree with a small stack, shrinking its search distance at every accepted hit. Nothing
 * changes the tree after construction, and a mesh without triangles has no nodes at all.
 */
#include "engine/physics/triangle_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace engine {
namespace {

// Inside out, so that the first point grown into it sets both corners.
Aabb EmptyBox() {
  const float inf = std::numeric_limits<float>::infinity();
  return Aabb{glm::vec3(inf), glm::vec3(-inf)};
}

void Grow(Aabb& box, glm::vec3 point) {
  box.min = glm::min(box.min, point);
  box.max = glm::max(box.max, point);
}

// A ray through a shared corner or edge could slip between the triangles by rounding;
// this much overlap makes sure one of them takes it.
constexpr float kEdgeSlack = 1e-5f;

}  // namespace

TriangleMesh::TriangleMesh(std::span<const glm::vec3> positions, std::span<const std::uint32_t> indices) {
  const std::size_t count = indices.size() / 3;
  triangles_.reserve(count);
  std::vector<glm::vec3> centres;
  centres.reserve(count);
  for (std::size_t t = 0; t < count; ++t) {
    const std::uint32_t i = indices[3 * t], j = indices[3 * t + 1], k = indices[3 * t + 2];
    // A skipped triangle leaves a gap between positions in triangles_ and in the index list, which
    // is why t is stored as the source.
    if (i >= positions.size() || j >= positions.size() || k >= positions.size()) continue;
    const glm::vec3 a = positions[i], b = positions[j], c = positions[k];
    triangles_.push_back({a, b - a, c - a, static_cast<std::uint32_t>(t)});
    centres.push_back((a + b + c) / 3.0f);
  }
  bounds_ = Aabb{};
  if (triangles_.empty()) return;
  // An estimate, not a limit: ten triangles reserve 6 nodes but split into 5 and 5, then 2 and 3
  // each, making 7.
  nodes_.reserve(2 * triangles_.size() / kLeafSize + 1);
  Build(0, static_cast<std::uint32_t>(triangles_.size()), centres);
  // The root's box carries the widening Build adds, so the bounds are slightly larger than the
  // triangles.
  bounds_ = nodes_.front().box;
}

std::shared_ptr<const TriangleMesh> TriangleMesh::Empty() {
  // Built on the first call and shared by every later one.
  static const std::shared_ptr<const TriangleMesh> empty = std::make_shared<TriangleMesh>(
      std::span<const glm::vec3>(), std::span<const std::uint32_t>());
  return empty;
}

// Splits at the median of the triangles' centres along the widest spread of centres: quick
// to build, and for a car's evenly sized triangles about as good as a costlier split.
std::uint32_t TriangleMesh::Build(std::uint32_t begin, std::uint32_t end, std::vector<glm::vec3>& centres) {
  // Nodes are reached by index throughout, because the recursive calls append to nodes_ and may
  // move its storage.
  const auto index = static_cast<std::uint32_t>(nodes_.size());
  nodes_.emplace_back();
  Aabb box = EmptyBox();
  Aabb spread = EmptyBox();
  for (std::uint32_t t = begin; t < end; ++t) {
    const Triangle& tri = triangles_[t];
    Grow(box, tri.a);
    Grow(box, tri.a + tri.ab);
    Grow(box, tri.a + tri.ac);
    Grow(spread, centres[t]);
  }
  // Widened a little, as the triangle test is, or a ray along a box's face misses it.
  const glm::vec3 extent = box.max - box.min;
  nodes_[index].box = box.Grown(kEdgeSlack * std::max(extent.x, std::max(extent.y, extent.z)) + 1e-6f);
  if (end - begin <= kLeafSize) {
    nodes_[index].first = begin;
    nodes_[index].count = end - begin;
    return index;
  }
  const glm::vec3 size = spread.max - spread.min;
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  // Splitting by count rather than by position leaves both halves non-empty even when all centres
  // coincide, so the recursion ends. Five triangles from begin 0 give middle 2: halves of 2 and 3.
  const std::uint32_t middle = begin + (end - begin) / 2;
  // Sort triangles and their centres together through one order.
  std::vector<std::uint32_t> order(end - begin);
  std::iota(order.begin(), order.end(), begin);
  // Only the division at the middle matters; neither half is sorted within itself.
  std::nth_element(order.begin(), order.begin() + (middle - begin), order.end(),
                   [&](std::uint32_t l, std::uint32_t r) { return centres[l][axis] < centres[r][axis]; });
  std::vector<Triangle> sortedTriangles;
  std::vector<glm::vec3> sortedCentres;
  sortedTriangles.reserve(order.size());
  sortedCentres.reserve(order.size());
  for (std::uint32_t t : order) {
    sortedTriangles.push_back(triangles_[t]);
    sortedCentres.push_back(centres[t]);
  }
  std::copy(sortedTriangles.begin(), sortedTriangles.end(), triangles_.begin() + begin);
  std::copy(sortedCentres.begin(), sortedCentres.end(), centres.begin() + begin);
  // The first half must be built straight after this node, as that is what puts its root at index
  // + 1. Only the second child's index needs storing, and count stays 0 to mark an inner node.
  Build(begin, middle, centres);
  const std::uint32_t second = Build(middle, end, centres);
  nodes_[index].first = second;
  return index;
}

bool TriangleMesh::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, Hit& hit) const {
  // Written as a negated comparison so that a NaN distance is turned away too.
  if (nodes_.empty() || !(maxDistance >= 0.0f)) return false;
  const RaySegment ray(origin, direction);
  float best = maxDistance;
  bool found = false;
  // Each level adds at most one waiting node, and halving a 32-bit range down to leaves takes
  // about 30 levels, so 64 entries are enough.
  std::array<std::uint32_t, 64> stack;
  std::size_t depth = 0;
  // A negative entry distance is read as a miss, here and for the children below.
  if (ray.EntryDistance(nodes_[0].box, best) < 0.0f) return false;
  stack[depth++] = 0;
  while (depth > 0) {
    const std::uint32_t current = stack[--depth];
    const Node& node = nodes_[current];
    if (node.count > 0) {
      for (std::uint32_t t = node.first; t < node.first + node.count; ++t) {
        // Möller and Trumbore's test, with both faces counting.
        const Triangle& tri = triangles_[t];
        // For corner (0,0,0), edges (1,0,0) and (0,1,0), and a ray from (0.25,0.25,-2) along +z:
        // det = -1, u = v = 0.25 and distance = 2.
        const glm::vec3 p = glm::cross(direction, tri.ac);
        const float det = glm::dot(tri.ab, p);
        // Near zero the ray runs along the triangle's plane or the triangle has no area, and det
        // could not be divided by.
        if (std::abs(det) < 1e-12f) continue;
        const float inv = 1.0f / det;
        const glm::vec3 s = origin - tri.a;
        const float u = glm::dot(s, p) * inv;
        if (u < -kEdgeSlack || u > 1.0f + kEdgeSlack) continue;
        const glm::vec3 q = glm::cross(s, tri.ab);
        const float v = glm::dot(direction, q) * inv;
        if (v < -kEdgeSlack || u + v > 1.0f + kEdgeSlack) continue;
        const float distance = glm::dot(tri.ac, q) * inv;
        // A triangle at exactly maxDistance still counts, but once one is found an equal distance
        // does not replace it.
        if (distance < 0.0f || distance > best || (found && distance == best)) continue;
        best = distance;
        found = true;
        hit.distance = distance;
        hit.triangle = tri.source;
        const glm::vec3 normal = glm::normalize(glm::cross(tri.ab, tri.ac));
        // Turned against the ray whatever the winding; in the example above (0,0,1) becomes
        // (0,0,-1).
        hit.normal = glm::dot(normal, direction) > 0.0f ? -normal : normal;
      }
      continue;
    }
    // The child entered first goes on the stack last, so it is searched first and shrinks `best`.
    const std::uint32_t left = current + 1;
    const std::uint32_t right = node.first;
    const float leftEntry = ray.EntryDistance(nodes_[left].box, best);
    const float rightEntry = ray.EntryDistance(nodes_[right].box, best);
    if (leftEntry >= 0.0f && rightEntry >= 0.0f) {
      const bool rightFirst = rightEntry < leftEntry;
      stack[depth++] = rightFirst ? left : right;
      stack[depth++] = rightFirst ? right : left;
    } else if (leftEntry >= 0.0f) {
      stack[depth++] = left;
    } else if (rightEntry >= 0.0f) {
      stack[depth++] = right;
    }
  }
  return found;
}

}  // namespace engine
