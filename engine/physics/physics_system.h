// The world's physics: mirrors collider and body components into a PhysicsWorld, steps it
// each fixed step, and calls the trigger and collision hooks of the objects involved.
#pragma once

#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

class PhysicsSystem final : public WorldSystem {
 public:
  // The world's physics system, or null.
  static PhysicsSystem* Of(World* world);

  void FixedStep(float fixedDeltaTime) override;
  void BeginFrame(float) override { syncedThisFrame_ = false; }

  PhysicsWorld& world() { return world_; }
  // Brings every moved collider up to date; queries call it once per frame on their own.
  void SyncTransforms();
  void SyncOncePerFrame();

  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);

  static uint64_t Pack(ObjectId id) { return (uint64_t{id.index} << 32) | id.generation; }
  static Collider* Unpack(uint64_t userData);

 private:
  void Sync(Collider* collider);
  void ReattachColliders(Rigidbody* body);
  void ApplyBodies();
  void Dispatch();

  PhysicsWorld world_;
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<Component*> receivers_;  // scratch for a callback's components
  std::vector<Collider*> reattaching_;  // scratch: the colliders below a body that came or went
  std::vector<ContactEvent> dispatching_;  // the events of the step being delivered
  std::vector<PhysicsWorld::PoseChange> poses_;  // scratch: the moved colliders of one sync
  bool syncedThisFrame_ = false;
};

}  // namespace engine
