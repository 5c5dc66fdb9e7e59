// Collider and body bookkeeping: id slots, poses, and keeping the tree in step.
// Sections, in order: slots and poses; refreshing a collider's placed shape; colliders (add,
// remove, pose, flags, shape, user data); bodies and their colliders; layer rules and pair kinds.
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Keeps colliders and bodies in reusable slots addressed by index and generation, and keeps the
// placed shapes and tree leaves in line with their poses. A setter looks its id up with Find,
// stores the new value, then calls Refresh when the placed shape or leaf may change, or marks the
// collider when only its pairing may. Refresh places the shape and UpdateLeaf makes, drops or
// moves the leaf, queueing the index in dirty_. A body carries its colliders by offsets held in
// its own frame, which are rewritten whenever a collider is posed directly.
bool SamePose(const Pose& pose, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  return pose.position == position && pose.rotation == rotation && pose.scale == scale;
}

// Reuses the slot freed last, or appends a new one. A reused slot still holds its old contents, so
// the caller resets it. Appending may move the records, which makes earlier pointers and
// references into them invalid.
template <class Record>
std::uint32_t TakeSlot(std::vector<Record>& records, std::vector<std::uint32_t>& freeSlots) {
  if (!freeSlots.empty()) {
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return index;
  }
  records.emplace_back();
  // The free list can never hold more slots than there are, so a removal mid-race (a car's
  // collider switched off while it shrugs off a hit) never has to grow it.
  freeSlots.reserve(records.capacity());
  return static_cast<std::uint32_t>(records.size() - 1);
}

// Generation 0 is the null id, so a slot's generation skips it when it wraps.
template <class Record>
void Revive(Record& record) {
  // A fresh slot goes from 0 to 1, and 4294967295 wraps to 0 and so becomes 1. The step on every
  // reuse is what makes ids of the slot's former owner fail in Find.
  record.generation = record.generation + 1 == 0 ? 1 : record.generation + 1;
  record.alive = true;
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
  dirty_.reserve(64);
  candidates_.reserve(64);
  found_.reserve(64);
  events_.reserve(64);
}

// Room grows with the colliders, while a scene is being built, not when cars first bunch up
// mid-race: every collider can be moved at once, and a crowded grid keeps about one and a
// half candidate pairs a collider.
void PhysicsWorld::ReserveListsForColliders() {
  // Capacity, not size, so the lists grow only when colliders_ itself does: at a capacity of 128,
  // dirty_ gets room for 128 and candidates_ for 256.
  const std::size_t colliders = colliders_.capacity();
  dirty_.reserve(colliders);
  moved_.reserve(colliders);
  placing_.reserve(colliders);
  events_.reserve(colliders);
  candidates_.reserve(2 * colliders);
  found_.reserve(2 * colliders);
}

PhysicsWorld::BodyRecord* PhysicsWorld::Find(BodyId id) {
  if (id.index >= bodies_.size()) return nullptr;
  BodyRecord& record = bodies_[id.index];
  // The slot must be live and of the same generation: a removed body fails the first test, a
  // reused slot the second.
  return record.alive && record.generation == id.generation ? &record : nullptr;
}

const PhysicsWorld::BodyRecord* PhysicsWorld::Find(BodyId id) const {
  return const_cast<PhysicsWorld*>(this)->Find(id);
}

bool PhysicsWorld::IsValid(ColliderId id) const { return Find(id) != nullptr; }
bool PhysicsWorld::IsValid(BodyId id) const { return Find(id) != nullptr; }

void PhysicsWorld::MarkDirty(std::uint32_t index) {
  ColliderRecord& record = colliders_[index];
  // The flag keeps an index in dirty_ at most once, so the room reserved for one entry per
  // collider is enough.
  if (record.dirty) return;
  record.dirty = true;
  dirty_.push_back(index);
}

// For changes that can bring new partners or alter the pairing rules; a move inside the fat box
// needs only MarkDirty.
void PhysicsWorld::MarkChanged(std::uint32_t index) {
  MarkDirty(index);
  colliders_[index].requery = true;
}

// Recomputes the placed shape from the pose and moves its tree leaf if it left the fat box.
void PhysicsWorld::Refresh(std::uint32_t index) {
  ColliderRecord& record = colliders_[index];
  // Read before placing overwrites it; UpdateLeaf needs the old centre to work out the
  // displacement.
  const glm::vec3 oldCentre = record.world.center;
  PlaceShapeWithBounds(record.shape, record.pose, record.world, record.bounds);
  UpdateLeaf(index, oldCentre);
}

void PhysicsWorld::UpdateLeaf(std::uint32_t index, glm::vec3 oldCentre) {
  ColliderRecord& record = colliders_[index];
  // Compares the wanted state with the leaf at hand. Enabled without a leaf makes one, and
  // disabled with a leaf drops it. Otherwise an existing leaf is moved, and a collider that is
  // disabled and has no leaf falls through to the last branch.
  if (record.enabled && record.proxy < 0) {
    record.proxy = tree_.CreateProxy(record.bounds, index, LayerBit(record.layer));
    MarkChanged(index);
  } else if (!record.enabled && record.proxy >= 0) {
    tree_.DestroyProxy(record.proxy);
    record.proxy = -1;
    MarkDirty(index);
  } else if (record.proxy >= 0 && tree_.MoveProxy(record.proxy, record.bounds, record.world.center - oldCentre)) {
    MarkChanged(index);
  } else {
    MarkDirty(index);
  }
}

ColliderId PhysicsWorld::AddCollider(const ColliderDesc& desc) {
  const bool attached = !desc.body.IsNull();
  // Every check comes before TakeSlot, so a refused description uses up no slot.
  if (!desc.shape.IsUsable() || desc.layer < 0 || desc.layer >= Layers::kCount) return ColliderId{};
  if (attached && Find(desc.body) == nullptr) return ColliderId{};
  if (!IsFinite(desc.pose.position) || !IsFinite(desc.pose.scale)) return ColliderId{};
  const std::uint32_t index = TakeSlot(colliders_, freeColliders_);
  ReserveListsForColliders();
  ColliderRecord& record = colliders_[index];
  // A copy, because the next line wipes the record. The generation must carry on from the last
  // owner, and the dirty flag must survive because the index may still be queued from before the
  // removal; clearing it would let MarkDirty queue it twice.
  const ColliderRecord previous = record;
  record = ColliderRecord{};
  record.generation = previous.generation;
  record.dirty = previous.dirty;
  record.requery = previous.requery;
  Revive(record);
  record.enabled = desc.enabled;
  record.isTrigger = desc.isTrigger;
  record.layer = desc.layer;
  record.shape = desc.shape;
  record.pose = desc.pose;
  record.userData = desc.userData;
  // Must follow the pose, from which the offsets are worked out, and the body was checked above
  // because AttachToBody does not check it.
  if (attached) AttachToBody(index, desc.body);
  Refresh(index);
  ++colliderCount_;
  return IdOf(index);
}

bool PhysicsWorld::RemoveCollider(ColliderId id) {
  ColliderRecord* record = Find(id);
  if (record == nullptr) return false;
  if (record->proxy >= 0) tree_.DestroyProxy(record->proxy);
  record->proxy = -1;
  // Runs while the record still names its body, so that the body's list does not keep an index
  // that a later collider may take over.
  DetachFromBody(id.index);
  record->alive = false;
  record->shape.mesh.reset();  // a removed mesh collider lets its triangles go
  freeColliders_.push_back(id.index);
  --colliderCount_;
  return true;
}

bool PhysicsWorld::TakePose(ColliderRecord& record, const Pose& pose) {
  // An exact comparison, so even the smallest change counts as a move.
  if (SamePose(record.pose, pose.position, pose.rotation, pose.scale)) return false;
  record.pose = pose;
  // Without new offsets the next SyncBodyColliders would snap the collider back. With an unturned
  // body at (10, 0, 0), a collider posed at (12, 0, 0) gets the offset (2, 0, 0).
  if (const BodyRecord* body = Find(record.body)) {
    const glm::quat inverse = glm::inverse(body->state.rotation);
    record.offsetPosition = inverse * (pose.position - body->state.position);
    record.offsetRotation = inverse * pose.rotation;
  }
  return true;
}

bool PhysicsWorld::SetColliderPose(ColliderId id, glm::vec3 position, glm::quat rotation, glm::vec3 scale) {
  ColliderRecord* record = Find(id);
  if (record == nullptr || !IsFinite(position) || !IsFinite(scale)) return false;
  // An unchanged pose skips the refresh and still returns true; false means a stale id or a value
  // that is not finite.
  if (TakePose(*record, Pose{position, rotation, scale})) Refresh(id.index);
  return true;
}

// All shapes are placed before any leaf moves, and the leaves then move in the order the
// changes came in: the tree comes out as it would one collider at a time.
void PhysicsWorld::SetColliderPoses(const std::vector<PoseChange>& changes) {
  moved_.clear();
  placing_.clear();
  for (const PoseChange& change : changes) {
    ColliderRecord* record = Find(change.id);
    if (record == nullptr || !IsFinite(change.pose.position) || !IsFinite(change.pose.scale)) continue;
    if (!TakePose(*record, change.pose)) continue;
    // The centre is saved before either path below places the shape over it.
    moved_.push_back({change.id.index, record->world.center});
    if (record->shape.type == ShapeType::Box) {
      // Boxes wait for the batch call, which reads and writes through these pointers. They stay
      // good because nothing in this function adds a collider.
      placing_.push_back({&record->shape, &record->pose, &record->world, &record->bounds});
    } else {
      PlaceShapeWithBounds(record->shape, record->pose, record->world, record->bounds);
    }
  }
  PlaceBoxesWithBounds(placing_.data(), placing_.size());
  for (const Moved& collider : moved_) UpdateLeaf(collider.index, collider.oldCentre);
}

bool PhysicsWorld::SetColliderEnabled(ColliderId id, bool enabled) {
  ColliderRecord* record = Find(id);
  if (record == nullptr) return false;
  if (record->enabled == enabled) return true;
  // Set before Refresh, since UpdateLeaf decides from this flag whether to make or drop the leaf.
  record->enabled = enabled;
  Refresh(id.index);
  return true;
}

bool PhysicsWorld::SetColliderLayer(ColliderId id, int layer) {
  ColliderRecord* record = Find(id);
  if (record == nullptr || layer < 0 || layer >= Layers::kCount) return false;
  record->layer = layer;
  // A disabled collider has no leaf to update; it gets its bits from record.layer when UpdateLeaf
  // makes one.
  if (record->proxy >= 0) tree_.SetProxyBits(record->proxy, LayerBit(layer));
  MarkChanged(id.index);
  return true;
}

bool PhysicsWorld::SetColliderTrigger(ColliderId id, bool isTrigger) {
  ColliderRecord* record = Find(id);
  if (record == nullptr) return false;
  record->isTrigger = isTrigger;
  // The box stays put, but Classify may now give a different kind for the same pair.
  MarkChanged(id.index);
  return true;
}

bool PhysicsWorld::SetColliderShape(ColliderId id, const ColliderShape& shape) {
  ColliderRecord* record = Find(id);
  if (record == nullptr || !shape.IsUsable()) return false;
  record->shape = shape;
  Refresh(id.index);
  return true;
}

bool PhysicsWorld::SetColliderUserData(ColliderId id, std::uint64_t userData) {
  ColliderRecord* record = Find(id);
  if (record == nullptr) return false;
  record->userData = userData;
  return true;
}

std::optional<std::uint64_t> PhysicsWorld::GetColliderUserData(ColliderId id) const {
  const ColliderRecord* record = Find(id);
  if (record == nullptr) return std::nullopt;
  return record->userData;
}

BodyId PhysicsWorld::GetColliderBody(ColliderId id) const {
  const ColliderRecord* record = Find(id);
  // The stored id goes through Find, so only a live body is handed back.
  return record != nullptr && Find(record->body) != nullptr ? record->body : BodyId{};
}

void PhysicsWorld::AttachToBody(std::uint32_t index, BodyId bodyId) {
  ColliderRecord& record = colliders_[index];
  // The caller must pass a live body, as the result is used unchecked.
  BodyRecord& body = *Find(bodyId);
  const glm::quat inverse = glm::inverse(body.state.rotation);
  record.body = bodyId;
  record.dynamic = !body.state.isKinematic;
  // The reverse of SyncBodyColliders: taking off the body's position and then its rotation gives a
  // pose in the body's frame.
  record.offsetPosition = inverse * (record.pose.position - body.state.position);
  record.offsetRotation = inverse * record.pose.rotation;
  body.colliders.push_back(index);
}

void PhysicsWorld::DetachFromBody(std::uint32_t index) {
  ColliderRecord& record = colliders_[index];
  // A static collider finds no body here and only has its fields reset.
  if (BodyRecord* body = Find(record.body)) {
    auto& list = body->colliders;
    list.erase(std::remove(list.begin(), list.end(), index), list.end());
  }
  record.body = BodyId{};
  record.dynamic = false;
}

// Writes the pose directly, as TakePose would recompute the offsets this reads. A body at (5, 0,
// 0) turned 90 degrees about y puts an offset of (1, 0, 0) at (5, 0, -1). Scale is left as it was.
void PhysicsWorld::SyncBodyColliders(BodyRecord& body) {
  for (std::uint32_t index : body.colliders) {
    ColliderRecord& record = colliders_[index];
    record.pose.position = body.state.position + body.state.rotation * record.offsetPosition;
    record.pose.rotation = body.state.rotation * record.offsetRotation;
    Refresh(index);
  }
}

BodyId PhysicsWorld::AddBody(const BodyDesc& desc) {
  // Written as negated comparisons so that an undefined mass or drag is refused too; zero drag is
  // allowed, zero mass is not.
  if (!IsFinite(desc.position) || !IsFinite(desc.velocity) || !(desc.mass > 0.0f) || !(desc.drag >= 0.0f)) {
    return BodyId{};
  }
  const std::uint32_t index = TakeSlot(bodies_, freeBodies_);
  BodyRecord& record = bodies_[index];
  record.colliders.clear();
  Revive(record);
  record.state = desc;
  // Kept at unit length because turning the offsets by a quaternion relies on it.
  record.state.rotation = glm::normalize(desc.rotation);
  return BodyId{index, record.generation};
}

bool PhysicsWorld::RemoveBody(BodyId id) {
  BodyRecord* body = Find(id);
  if (body == nullptr) return false;
  // Clears the fields here instead of calling DetachFromBody, which would erase from the list
  // being walked. Each is marked changed because Classify reads both fields: former companions no
  // longer share a body, and none counts as dynamic.
  for (std::uint32_t index : body->colliders) {
    colliders_[index].body = BodyId{};
    colliders_[index].dynamic = false;
    MarkChanged(index);
  }
  body->colliders.clear();
  body->alive = false;
  freeBodies_.push_back(id.index);
  return true;
}

std::optional<glm::vec3> PhysicsWorld::GetBodyVelocity(BodyId id) const {
  const BodyRecord* body = Find(id);
  if (body == nullptr) return std::nullopt;
  return body->state.velocity;
}

bool PhysicsWorld::SetBodyVelocity(BodyId id, glm::vec3 velocity) {
  BodyRecord* body = Find(id);
  if (body == nullptr || !IsFinite(velocity)) return false;
  body->state.velocity = velocity;
  return true;
}

std::optional<glm::vec3> PhysicsWorld::GetBodyPosition(BodyId id) const {
  const BodyRecord* body = Find(id);
  if (body == nullptr) return std::nullopt;
  return body->state.position;
}

bool PhysicsWorld::SetBodyPosition(BodyId id, glm::vec3 position) {
  BodyRecord* body = Find(id);
  if (body == nullptr || !IsFinite(position)) return false;
  body->state.position = position;
  // The colliders follow at once, so their shapes and leaves match the new position before this
  // returns.
  SyncBodyColliders(*body);
  return true;
}

bool PhysicsWorld::SetBodyKinematic(BodyId id, bool isKinematic) {
  BodyRecord* body = Find(id);
  if (body == nullptr) return false;
  body->state.isKinematic = isKinematic;
  for (std::uint32_t index : body->colliders) {
    // Each collider holds its own copy of the flag, which lets Classify work without looking the
    // body up.
    colliders_[index].dynamic = !isKinematic;
    MarkChanged(index);
  }
  return true;
}

bool PhysicsWorld::SetBodyUseGravity(BodyId id, bool useGravity) {
  BodyRecord* body = Find(id);
  if (body == nullptr) return false;
  body->state.useGravity = useGravity;
  return true;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  layerMatrix_.Ignore(layerA, layerB, ignore);
  // A rule can affect pairs of colliders that have not moved, so one flag is raised instead of
  // marking colliders one by one.
  recheckAll_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
  return layerMatrix_.IsIgnored(layerA, layerB);
}

PhysicsWorld::PairKind PhysicsWorld::Classify(const ColliderRecord& first, const ColliderRecord& second) const {
  if (!first.enabled || !second.enabled || !layerMatrix_.Collides(first.layer, second.layer)) return PairKind::None;
  // Two colliders on one body never report each other.
  if (!first.body.IsNull() && first.body == second.body) return PairKind::None;
  // Tested before dynamics, so a trigger reports even against a static collider, and a trigger
  // meeting a dynamic body gives Trigger, not Collision.
  if (first.isTrigger || second.isTrigger) return PairKind::Trigger;
  // One dynamic side is enough. Two solids that are static or on kinematic bodies give None.
  if (IsDynamic(first) || IsDynamic(second)) return PairKind::Collision;
  return PairKind::None;
}

}  // namespace engine
