// Exact overlap tests between two placed shapes, with the contact the world needs to
// push a body out of the ground and to report where two colliders met.
#pragma once

#include "engine/physics/shape.h"

namespace engine {

struct ShapeContact {
  glm::vec3 point{0.0f};   // a point inside both shapes' touching region
  glm::vec3 normal{0.0f};  // unit direction that moves the first shape out of the second
  float depth = 0.0f;      // how far the first shape must move along normal to only touch
};

// True when the shapes overlap or touch; `contact` is filled only then.
bool ContactShapes(const WorldShape& first, const WorldShape& second, ShapeContact& contact);

// The same answer without the contact, for triggers and queries that only need a yes or no.
bool ShapesOverlap(const WorldShape& first, const WorldShape& second);

// Box pairs: yes or no; normal and depth; ContactBoxBox adds the contact point.
bool BoxesOverlap(const WorldShape& first, const WorldShape& second);
// Boxes turned about the vertical only, whose pair test has a shorter exact form.
inline bool IsUpright(const WorldShape& box) {
  return box.axes[0].y == 0.0f && box.axes[2].y == 0.0f && box.axes[1] == glm::vec3(0.0f, 1.0f, 0.0f);
}
bool UprightBoxesOverlap(const WorldShape& first, const WorldShape& second);
bool SeparateBoxes(const WorldShape& first, const WorldShape& second, ShapeContact& contact);
bool ContactSphereSphere(const WorldShape& first, const WorldShape& second, ShapeContact& contact);
bool ContactSphereCapsule(const WorldShape& sphere, const WorldShape& capsule, ShapeContact& contact);
bool ContactCapsuleCapsule(const WorldShape& first, const WorldShape& second, ShapeContact& contact);
bool ContactSphereBox(const WorldShape& sphere, const WorldShape& box, ShapeContact& contact);
bool ContactCapsuleBox(const WorldShape& capsule, const WorldShape& box, ShapeContact& contact);
bool ContactBoxBox(const WorldShape& first, const WorldShape& second, ShapeContact& contact);

}  // namespace engine
