/*
 * Picks the exact pair test for two placed shapes by switching on the second shape's type, then on
 * the first's. Each unordered pair of kinds has one test with a fixed argument order, so pairs
 * that arrive the other way round go through Swapped. Meshes take the box branches throughout. Box
 * pairs that need only a yes or no skip the contact work.
 */
#include "engine/physics/contacts.h"

namespace engine {
namespace {

// Runs a test written for (second, first) and turns its answer round.
template <class Test>
bool Swapped(Test test, const WorldShape& first, const WorldShape& second, ShapeContact& contact) {
  if (!test(second, first, contact)) return false;
  // The test's normal moves its own first argument, here `second`, out of the other. A sphere
  // resting on a box, asked as (box, sphere), yields (0, 1, 0), which becomes (0, -1, 0); depth
  // and point hold either way round.
  contact.normal = -contact.normal;
  return true;
}

bool ContactWithBox(const WorldShape& first, const WorldShape& box, ShapeContact& contact) {
  switch (first.type) {
    case ShapeType::Box:
    case ShapeType::Mesh:  // as the box round its triangles
      return ContactBoxBox(first, box, contact);
    case ShapeType::Sphere:
      return ContactSphereBox(first, box, contact);
    case ShapeType::Capsule:
      return ContactCapsuleBox(first, box, contact);
  }
  return false;
}

bool ContactWithSphere(const WorldShape& first, const WorldShape& sphere, ShapeContact& contact) {
  switch (first.type) {
    case ShapeType::Box:
    case ShapeType::Mesh:  // as the box round its triangles
      return Swapped(ContactSphereBox, first, sphere, contact);
    case ShapeType::Sphere:
      return ContactSphereSphere(first, sphere, contact);
    case ShapeType::Capsule:
      return Swapped(ContactSphereCapsule, first, sphere, contact);
  }
  return false;
}

bool ContactWithCapsule(const WorldShape& first, const WorldShape& capsule, ShapeContact& contact) {
  switch (first.type) {
    case ShapeType::Box:
    case ShapeType::Mesh:  // as the box round its triangles
      return Swapped(ContactCapsuleBox, first, capsule, contact);
    case ShapeType::Sphere:
      return ContactSphereCapsule(first, capsule, contact);
    case ShapeType::Capsule:
      return ContactCapsuleCapsule(first, capsule, contact);
  }
  return false;
}

}  // namespace

bool ContactShapes(const WorldShape& first, const WorldShape& second, ShapeContact& contact) {
  switch (second.type) {
    case ShapeType::Box:
    case ShapeType::Mesh:  // as the box round its triangles
      return ContactWithBox(first, second, contact);
    case ShapeType::Sphere:
      return ContactWithSphere(first, second, contact);
    case ShapeType::Capsule:
      return ContactWithCapsule(first, second, contact);
  }
  return false;
}

bool ShapesOverlap(const WorldShape& first, const WorldShape& second) {
  ShapeContact contact;
  const auto boxed = [](const WorldShape& shape) { return shape.type == ShapeType::Box || shape.type == ShapeType::Mesh; };
  // Only box pairs have a yes-or-no test; the other pairs work out a full contact that is dropped
  // here.
  if (boxed(first) && boxed(second)) return BoxesOverlap(first, second);
  return ContactShapes(first, second, contact);
}

}  // namespace engine
