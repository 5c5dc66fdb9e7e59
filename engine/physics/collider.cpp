/*
 * Connects collider and body components to the physics of their world. Enabling one registers it
 * with the world's PhysicsSystem and disabling unregisters it; a component with no game object or
 * no system is passed over. Body velocity is read from the simulation while the body is registered
 * there, and from a local copy otherwise.
 */
#include "engine/physics/collider.h"

#include <new>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {
// The blocks of destroyed bodies, each holding the next: kept for the next body, never freed.
struct FreeBody {
  FreeBody* next;
};
FreeBody* freeBodies = nullptr;

PhysicsSystem* SystemOf(const Component& component) {
  return component.gameObject() ? PhysicsSystem::Of(&component.gameObject()->world()) : nullptr;
}
}  // namespace

// A disabled or inactive body counts as none, so Register then adds the collider without an owner.
Rigidbody* Collider::attachedRigidbody() const {
  Rigidbody* body = gameObject()->GetComponentInParent<Rigidbody>();
  return body && body->isActiveAndEnabled() ? body : nullptr;
}

void Collider::OnEnable() {
  if (PhysicsSystem* system = SystemOf(*this)) system->Register(this);
}

void Collider::OnDisable() {
  if (PhysicsSystem* system = SystemOf(*this)) system->Unregister(this);
}

Vector3 Rigidbody::velocity() const {
  if (PhysicsSystem* system = SystemOf(*this))
    if (auto v = system->world().GetBodyVelocity(id_)) return *v;
  return pendingVelocity_;
}

void Rigidbody::SetVelocity(const Vector3& velocity) {
  // Kept even when the world refuses the null id of an unregistered body, because Register hands
  // this value to AddBody.
  pendingVelocity_ = velocity;
  if (PhysicsSystem* system = SystemOf(*this)) system->world().SetBodyVelocity(id_, velocity);
}

void Rigidbody::OnEnable() {
  if (PhysicsSystem* system = SystemOf(*this)) system->Register(this);
}

void Rigidbody::OnDisable() {
  if (PhysicsSystem* system = SystemOf(*this)) system->Unregister(this);
}

void* Rigidbody::operator new(std::size_t size) {
  if (size != sizeof(Rigidbody) || freeBodies == nullptr) return ::operator new(size);
  // Last in, first out: after blocks A and then B are deleted, the next body gets B.
  FreeBody* block = freeBodies;
  freeBodies = block->next;
  return block;
}

void Rigidbody::operator delete(void* block, std::size_t size) {
  if (size != sizeof(Rigidbody)) return ::operator delete(block);
  // The link is written into the dead body's own storage, so the list needs no memory of its own.
  freeBodies = new (block) FreeBody{freeBodies};
}

}  // namespace engine
