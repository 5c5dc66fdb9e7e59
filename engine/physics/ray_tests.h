// Exact ray tests against one placed shape. A ray that starts inside a shape hits it
// at distance 0 with the normal facing back along the ray, so "am I inside a wall"
// reads as a hit rather than as a ray that passes through unseen.
#pragma once

#include "engine/physics/shape.h"

namespace engine {

// The shape tests' own ray, its direction already of unit length, so that a cast normalises
// once however many shapes it tries; the engine's Ray normalises whatever it is given.
struct ShapeRay {
  glm::vec3 origin{0.0f};
  glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

struct RayShapeHit {
  float distance = 0.0f;     // along the ray from its origin
  glm::vec3 normal{0.0f};    // outward surface normal at the hit
};

bool RaycastBox(const WorldShape& box, const ShapeRay& ray, float maxDistance, RayShapeHit& hit);
bool RaycastSphere(glm::vec3 center, float radius, const ShapeRay& ray, float maxDistance, RayShapeHit& hit);
bool RaycastCapsule(const WorldShape& capsule, const ShapeRay& ray, float maxDistance, RayShapeHit& hit);
// Against the triangles, from either side; a ray that starts inside the mesh does not count
// as a hit (a mesh has no inside), and a mesh squashed flat by a zero scale is never hit.
bool RaycastMesh(const WorldShape& mesh, const ShapeRay& ray, float maxDistance, RayShapeHit& hit);
bool RaycastShape(const WorldShape& shape, const ShapeRay& ray, float maxDistance, RayShapeHit& hit);

}  // namespace engine
