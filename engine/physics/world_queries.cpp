// Ray casts and overlap queries: the tree picks the candidates, the exact shape tests decide.
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/ray_tests.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Scales the direction to unit length, so distances along the ray are world units whatever length
// the caller passed: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8). On failure the ray is left
// as it was.
bool MakeRay(glm::vec3 origin, glm::vec3 direction, ShapeRay& ray) {
  const float length = glm::length(direction);
  // Written as a negated comparison so that a NaN length is refused along with zero.
  if (!(length > 0.0f) || !std::isfinite(length)) return false;
  ray.origin = origin;
  ray.direction = direction / length;
  return true;
}

// The hit point relies on the ray's unit direction: origin (0, 1, 0), direction (1, 0, 0) and
// distance 4 give (4, 1, 0).
RaycastHit MakeHit(ColliderId id, std::uint64_t userData, const ShapeRay& ray, const RayShapeHit& shapeHit) {
  RaycastHit hit;
  hit.collider = id;
  hit.userData = userData;
  hit.distance = shapeHit.distance;
  hit.point = ray.origin + ray.direction * shapeHit.distance;
  hit.normal = shapeHit.normal;
  return hit;
}

}  // namespace

// Shared by the three ray queries. What onHit returns becomes the tree's search limit: best keeps
// the range, a hit's distance shortens it, and kStopSearch ends the walk. The ray is the caller's
// variable because the callers' lambdas read the normalised ray while the search runs.
template <class OnHit>
void PhysicsWorld::CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                           QueryTriggers triggers, ShapeRay& ray, OnHit&& onHit) const {
  if (!MakeRay(origin, direction, ray) || !(maxDistance >= 0.0f)) return;
  tree_.Raycast(RaySegment(ray.origin, ray.direction), maxDistance, mask.value, [&](std::uint32_t index, float best) {
    const ColliderRecord& collider = colliders_[index];
    RayShapeHit shapeHit;
    // Reaching a collider's box is not yet a hit; returning best unchanged lets the search go on
    // with the same range.
    if (!Selects(collider, mask, triggers) || !RaycastShape(collider.world, ray, best, shapeHit)) return best;
    return onHit(index, shapeHit, best);
  });
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                           LayerMask mask, QueryTriggers triggers) const {
  ShapeRay ray;
  // Guards the tie-break below: until a first hit is stored, hit.collider still holds whatever the
  // caller passed in.
  bool found = false;
  CastRay(origin, direction, maxDistance, mask, triggers, ray,
          [&](std::uint32_t index, const RayShapeHit& shapeHit, float best) {
            // Of two hits at the same distance (the road's pieces overlap at their seams) the lower
            // collider wins, so the answer does not hang on the order the tree happens to be walked.
            if (found && (shapeHit.distance > best || (shapeHit.distance == best && index > hit.collider.index))) {
              return best;
            }
            hit = MakeHit(IdOf(index), colliders_[index].userData, ray, shapeHit);
            found = true;
            // Shortens the search, so colliders farther away than this hit drop out.
            return shapeHit.distance;
          });
  return found;
}

// Stops at the first accepted hit, which need not be the nearest, so only yes or no is reported.
bool PhysicsWorld::RaycastAny(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                              QueryTriggers triggers) const {
  ShapeRay ray;
  bool found = false;
  CastRay(origin, direction, maxDistance, mask, triggers, ray, [&](std::uint32_t, const RayShapeHit&, float) {
    found = true;
    return AabbTree::kStopSearch;
  });
  return found;
}

// Returning best leaves the limit at maxDistance, so a near hit does not hide farther ones. A
// refused ray gives an empty list and 0.
int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                             QueryTriggers triggers, std::vector<RaycastHit>& hits) const {
  hits.clear();
  ShapeRay ray;
  CastRay(origin, direction, maxDistance, mask, triggers, ray,
          [&](std::uint32_t index, const RayShapeHit& shapeHit, float best) {
            hits.push_back(MakeHit(IdOf(index), colliders_[index].userData, ray, shapeHit));
            return best;
          });
  // Hits arrive in tree order; equal distances are ordered by collider to keep the result
  // repeatable.
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& first, const RaycastHit& second) {
    if (first.distance != second.distance) return first.distance < second.distance;
    return first.collider < second.collider;
  });
  return static_cast<int>(hits.size());
}

int PhysicsWorld::OverlapShape(const WorldShape& query, LayerMask mask, QueryTriggers triggers,
                               std::vector<ColliderId>& colliders) const {
  colliders.clear();
  const Aabb bounds = ShapeBounds(query);
  tree_.Query(bounds, mask.value, [&](std::uint32_t index) {
    const ColliderRecord& collider = colliders_[index];
    // Cheapest tests first: the tree matched fat boxes, so the collider's own tighter box is
    // compared before the exact shape test.
    if (Selects(collider, mask, triggers) && collider.bounds.Overlaps(bounds) &&
        ShapesOverlap(query, collider.world)) {
      colliders.push_back(IdOf(index));
    }
    return true;
  });
  std::sort(colliders.begin(), colliders.end());
  return static_cast<int>(colliders.size());
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggers triggers,
                                std::vector<ColliderId>& colliders) const {
  // Refuses negative and NaN radii but lets zero through; the list is emptied here because
  // OverlapShape, which otherwise clears it, is not reached.
  if (!(radius >= 0.0f)) {
    colliders.clear();
    return 0;
  }
  return OverlapShape(WorldShape::Sphere(center, radius), mask, triggers, colliders);
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, LayerMask mask,
                             QueryTriggers triggers, std::vector<ColliderId>& colliders) const {
  return OverlapShape(WorldShape::Box(center, rotation, halfExtents), mask, triggers, colliders);
}

}  // namespace engine
