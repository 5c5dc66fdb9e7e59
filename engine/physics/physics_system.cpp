#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cassert>

#include "engine/core/game_object.h"

namespace engine {

PhysicsSystem* PhysicsSystem::Of(World* world) { return world ? world->GetSystem<PhysicsSystem>() : nullptr; }

// Every collider in the world was registered with its own id (Register), and a stale id
// resolves to nothing, so what an id names is that collider: no cast needs checking it,
// which matters on every ray hit and every contact.
Collider* PhysicsSystem::Unpack(uint64_t userData) {
  const ObjectId id{static_cast<uint32_t>(userData >> 32), static_cast<uint32_t>(userData)};
  Object* object = ObjectRegistry::Resolve(id);
  assert(object == nullptr || dynamic_cast<Collider*>(object) != nullptr);
  return static_cast<Collider*>(object);
}

void PhysicsSystem::Register(Collider* collider) {
  if (!collider->id_.IsNull()) return;
  ColliderDesc desc;
  desc.shape = collider->Shape();
  const Transform& t = collider->transform();
  desc.pose = {t.position(), t.rotation(), t.lossyScale()};
  desc.layer = collider->gameObject()->layer();
  desc.isTrigger = collider->isTrigger;
  desc.userData = Pack(collider->id());
  if (Rigidbody* body = collider->attachedRigidbody()) desc.body = body->id_;
  collider->id_ = world_.AddCollider(desc);
  if (collider->id_.IsNull()) return;
  collider->seenVersion_ = t.worldVersion();
  collider->seenLayer_ = desc.layer;
  collider->seenTrigger_ = desc.isTrigger;
  collider->seenShape_ = desc.shape;
  colliders_.push_back(collider);
  poses_.reserve(colliders_.capacity());
}

void PhysicsSystem::Unregister(Collider* collider) {
  if (collider->id_.IsNull()) return;
  world_.RemoveCollider(collider->id_);
  collider->id_ = {};
  std::erase(colliders_, collider);
}

void PhysicsSystem::Register(Rigidbody* body) {
  if (!body->id_.IsNull()) return;
  BodyDesc desc;
  desc.position = body->transform().position();
  desc.rotation = body->transform().rotation();
  desc.velocity = body->pendingVelocity_;
  desc.mass = body->mass;
  desc.drag = body->drag;
  desc.useGravity = body->useGravity;
  desc.isKinematic = body->isKinematic;
  body->id_ = world_.AddBody(desc);
  bodies_.push_back(body);
  ReattachColliders(body);
}

void PhysicsSystem::Unregister(Rigidbody* body) {
  if (body->id_.IsNull()) return;
  world_.RemoveBody(body->id_);
  body->id_ = {};
  std::erase(bodies_, body);
  ReattachColliders(body);
}

// Colliders below a body that came or went are registered again with the right owner.
// The list is kept, so a car that gets a body when knocked over and loses it again does
// not allocate for it.
void PhysicsSystem::ReattachColliders(Rigidbody* body) {
  std::vector<Collider*>& below = reattaching_;
  below.clear();
  body->gameObject()->GetComponentsInChildren<Collider>(below);
  for (Collider* collider : below) {
    if (collider->id_.IsNull()) continue;
    Unregister(collider);
    Register(collider);
  }
}

void PhysicsSystem::Sync(Collider* c) {
  const GameObject* object = c->gameObject();
  const Transform& t = object->transform();
  const uint64_t version = t.worldVersion();
  if (version != c->seenVersion_) {
    poses_.push_back({c->id_, {t.position(), t.rotation(), t.lossyScale()}});
    c->seenVersion_ = version;
  }
  const int layer = object->layer();
  if (layer != c->seenLayer_) world_.SetColliderLayer(c->id_, c->seenLayer_ = layer);
  if (c->isTrigger != c->seenTrigger_) world_.SetColliderTrigger(c->id_, c->seenTrigger_ = c->isTrigger);
  if (!c->ShapeIs(c->seenShape_)) world_.SetColliderShape(c->id_, c->seenShape_ = c->Shape());
}

void PhysicsSystem::SyncTransforms() {
  for (Rigidbody* body : bodies_) {
    if (!body->isKinematic) continue;
    const Vector3 position = body->transform().position();
    if (world_.GetBodyPosition(body->id_) != position) world_.SetBodyPosition(body->id_, position);
  }
  for (Collider* collider : colliders_) {
    // Most of a race's colliders are road and walls: for those only a move is looked for,
    // and one look at the version tells, without the rest of the sync.
    const GameObject* object = collider->gameObject();
    if (object->isStatic() && object->transform().worldVersion() == collider->seenVersion_) continue;
    Sync(collider);
  }
  // Placed together: most of a race's moved colliders are the cars' boxes, placed four at a time.
  world_.SetColliderPoses(poses_);
  poses_.clear();
}

void PhysicsSystem::SyncOncePerFrame() {
  if (syncedThisFrame_) return;
  SyncTransforms();
  syncedThisFrame_ = true;
}

void PhysicsSystem::ApplyBodies() {
  bool moved = false;
  for (Rigidbody* body : bodies_) {
    if (body->isKinematic) continue;
    if (auto position = world_.GetBodyPosition(body->id_)) body->transform().SetPosition(*position);
    moved = true;
  }
  // The bodies' own moves are already in the physics world. Without a body to move, every
  // collider is as the sync before the step left it: a race mostly has none.
  if (!moved) return;
  for (Collider* collider : colliders_) collider->seenVersion_ = collider->transform().worldVersion();
}

void PhysicsSystem::FixedStep(float fixedDeltaTime) {
  SyncTransforms();
  world_.Step(fixedDeltaTime);
  ApplyBodies();
  Dispatch();
}

namespace {

void Deliver(GameObject* object, ContactEventKind kind, Collider* other, const Collision& collision,
             std::vector<Component*>& receivers) {
  receivers.clear();
  for (const auto& component : object->components()) receivers.push_back(component.get());
  const Handle<Collider> otherHandle(other);
  for (Component* receiver : receivers) {
    if (receiver->destroyed() || !otherHandle) continue;
    switch (kind) {
      case ContactEventKind::TriggerEnter: receiver->OnTriggerEnter(other); break;
      case ContactEventKind::TriggerStay: receiver->OnTriggerStay(other); break;
      case ContactEventKind::TriggerExit: receiver->OnTriggerExit(other); break;
      case ContactEventKind::CollisionEnter: receiver->OnCollisionEnter(collision); break;
    }
  }
}

}  // namespace

void PhysicsSystem::Dispatch() {
  // Taken out of the world: a callback may move or remove colliders, and whatever updates
  // the world next rewrites its events.
  world_.TakeEvents(dispatching_);
  for (const ContactEvent& event : dispatching_) {
    const Handle<Collider> a(Unpack(event.userDataA)), b(Unpack(event.userDataB));
    if (!a || !b) continue;
    const Collision aSees{b.get(), b->gameObject(), event.point, event.normal};
    const Collision bSees{a.get(), a->gameObject(), event.point, -event.normal};
    Deliver(a->gameObject(), event.kind, b.get(), aSees, receivers_);
    if (a && b) Deliver(b->gameObject(), event.kind, a.get(), bSees, receivers_);
  }
}

}  // namespace engine
