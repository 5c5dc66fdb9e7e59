// Collider components: a box, sphere or capsule on a game object, placed by its transform
// and on its object's layer, mirrored into the world's physics each fixed step.
#pragma once

#include <cstddef>

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/physics/ids.h"
#include "engine/physics/shape.h"

namespace engine {

class Rigidbody;

// What a collision callback is told about the other side.
struct Collision {
  Collider* collider = nullptr;  // the other collider
  GameObject* gameObject = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};  // pointing away from the other collider
};

class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center{0.0f};

  virtual ColliderShape Shape() const = 0;
  // Whether `seen`, a shape this collider gave before, still describes it. The physics asks
  // it of every collider at every sync, so a box answers without making a whole shape.
  virtual bool ShapeIs(const ColliderShape& seen) const { return Shape().SameAs(seen); }
  Rigidbody* attachedRigidbody() const;
  ColliderId colliderId() const { return id_; }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  Collider() = default;
  // A copy is a new collider: it registers itself when enabled.
  Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), center(other.center) {}

 private:
  friend class PhysicsSystem;
  ColliderId id_;
  uint64_t seenVersion_ = 0;
  int seenLayer_ = -1;
  bool seenTrigger_ = false;
  ColliderShape seenShape_;
};

class BoxCollider final : public Behaviour<BoxCollider, Collider> {
 public:
  Vector3 size{1.0f};
  ColliderShape Shape() const override { return ColliderShape::Box(center, size); }
  bool ShapeIs(const ColliderShape& seen) const override { return seen.center == center && seen.size == size; }
};

class SphereCollider final : public Behaviour<SphereCollider, Collider> {
 public:
  float radius = 0.5f;
  ColliderShape Shape() const override { return ColliderShape::Sphere(center, radius); }
};

class CapsuleCollider final : public Behaviour<CapsuleCollider, Collider> {
 public:
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;  // the local axis it runs along: 0 x, 1 y, 2 z
  ColliderShape Shape() const override { return ColliderShape::Capsule(center, radius, height, direction); }
};

// A small rigid body: gravity, velocity and drag; kinematic bodies follow their transform.
class Rigidbody final : public Behaviour<Rigidbody> {
 public:
  float mass = 1.0f;
  float drag = 0.0f;
  bool useGravity = true;
  bool isKinematic = false;
  Vector3 velocity() const;
  void SetVelocity(const Vector3& velocity);
  BodyId bodyId() const { return id_; }

  Rigidbody() = default;
  Rigidbody(const Rigidbody& other)
      : Behaviour(other), mass(other.mass), drag(other.drag), useGravity(other.useGravity), isKinematic(other.isKinematic) {}

  void OnEnable() override;
  void OnDisable() override;

  // A rocket's hit gives a car a body and takes it away again two seconds later, in the
  // middle of a race: bodies come from a free list of their own, so that only the first
  // ever made allocates.
  static void* operator new(std::size_t size);
  static void operator delete(void* block, std::size_t size);

 private:
  friend class PhysicsSystem;
  BodyId id_;
  Vector3 pendingVelocity_{0.0f};
};

}  // namespace engine
