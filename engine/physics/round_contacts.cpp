// Contacts between round shapes: each reduces to two spheres around the closest
// points of their core segments.
#include "engine/physics/contacts.h"

#include "engine/physics/segment.h"

#include <cmath>

namespace engine {
namespace {

bool SpheresContact(glm::vec3 centerA, float radiusA, glm::vec3 centerB, float radiusB, ShapeContact& contact) {
  const glm::vec3 offset = centerA - centerB;
  const float reach = radiusA + radiusB;
  const float distance2 = glm::dot(offset, offset);
  if (distance2 > reach * reach) return false;
  const float distance = std::sqrt(distance2);
  // Concentric shapes have no preferred way out; up lifts a body off the ground.
  contact.normal = distance > 1e-6f ? offset / distance : glm::vec3(0.0f, 1.0f, 0.0f);
  contact.depth = reach - distance;
  contact.point = centerB + contact.normal * (radiusB - 0.5f * contact.depth);
  return true;
}

}  // namespace

bool ContactSphereSphere(const WorldShape& first, const WorldShape& second, ShapeContact& contact) {
  return SpheresContact(first.center, first.radius, second.center, second.radius, contact);
}

bool ContactSphereCapsule(const WorldShape& sphere, const WorldShape& capsule, ShapeContact& contact) {
  const glm::vec3 core = ClosestPointOnSegment(sphere.center, capsule.segmentStart, capsule.segmentEnd);
  return SpheresContact(sphere.center, sphere.radius, core, capsule.radius, contact);
}

bool ContactCapsuleCapsule(const WorldShape& first, const WorldShape& second, ShapeContact& contact) {
  const SegmentPair closest =
      ClosestPointsBetweenSegments(first.segmentStart, first.segmentEnd, second.segmentStart, second.segmentEnd);
  return SpheresContact(closest.onFirst, first.radius, closest.onSecond, second.radius, contact);
}

}  // namespace engine
