// The physics world the game's colliders and rigid bodies live in: it keeps their
// shapes in a broad-phase tree, answers ray casts and overlap queries, moves bodies
// each fixed step and reports trigger and collision events.
//
// Contents: colliders | bodies | layers and gravity | stepping and events | queries.
//
// The owner (the engine's collider components) pushes each collider's world pose with
// SetColliderPose; a pose that did not change costs nothing, so static scenery is free
// per step. Ids are (index, generation) values: a call with an id whose target is gone
// returns false, an empty optional or does nothing.
#pragma once

#include "engine/physics/aabb_tree.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace engine {

struct ShapeRay;
struct RayShapeHit;

class PhysicsWorld {
 public:
  PhysicsWorld();

  // --- colliders ---
  // Null id when the shape, layer or body of the description is unusable.
  ColliderId AddCollider(const ColliderDesc& desc);
  // Pairs it was in end with TriggerExit at the next update.
  bool RemoveCollider(ColliderId id);
  bool IsValid(ColliderId id) const;
  bool SetColliderPose(ColliderId id, glm::vec3 position, glm::quat rotation, glm::vec3 scale = glm::vec3(1.0f));
  // Many colliders' poses at once, each collider once: the same as SetColliderPose for each
  // in turn (a stale id or a pose that is not finite is passed over), with the moved boxes
  // placed four at a time.
  struct PoseChange {
    ColliderId id;
    Pose pose;
  };
  void SetColliderPoses(const std::vector<PoseChange>& changes);
  bool SetColliderEnabled(ColliderId id, bool enabled);
  bool SetColliderLayer(ColliderId id, int layer);
  bool SetColliderTrigger(ColliderId id, bool isTrigger);
  bool SetColliderShape(ColliderId id, const ColliderShape& shape);
  bool SetColliderUserData(ColliderId id, std::uint64_t userData);
  std::optional<std::uint64_t> GetColliderUserData(ColliderId id) const;
  // Null for a static collider or a stale id.
  BodyId GetColliderBody(ColliderId id) const;
  int ColliderCount() const { return colliderCount_; }

  // --- bodies ---
  BodyId AddBody(const BodyDesc& desc);
  // Its colliders stay where they are, as static colliders.
  bool RemoveBody(BodyId id);
  bool IsValid(BodyId id) const;
  std::optional<glm::vec3> GetBodyVelocity(BodyId id) const;
  bool SetBodyVelocity(BodyId id, glm::vec3 velocity);
  std::optional<glm::vec3> GetBodyPosition(BodyId id) const;
  // Carries the body's colliders along.
  bool SetBodyPosition(BodyId id, glm::vec3 position);
  bool SetBodyKinematic(BodyId id, bool isKinematic);
  bool SetBodyUseGravity(BodyId id, bool useGravity);

  // --- layers and gravity ---
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  void SetGravity(glm::vec3 gravity) { gravity_ = gravity; }
  glm::vec3 Gravity() const { return gravity_; }

  // --- stepping and events ---
  // Integrates bodies (semi-implicit Euler with gravity and drag), pushes them out of
  // static colliders, then runs UpdateOverlaps.
  void Step(float deltaTime);
  // Compares the pairs touching now with the last update and fills Events().
  void UpdateOverlaps();
  // Sorted by pair (a, b); rewritten by every update.
  const std::vector<ContactEvent>& Events() const { return events_; }
  // Hands the last update's events over and leaves Events() empty. The two lists trade
  // places, and the one handed back gets the other's room, so a stream of contacts never
  // allocates once the lists have grown.
  void TakeEvents(std::vector<ContactEvent>& events) {
    events.swap(events_);
    events_.clear();
    events_.reserve(events.capacity());
  }

  // --- queries (the direction need not be normalised; a zero one finds nothing) ---
  bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit,
               float maxDistance = std::numeric_limits<float>::infinity(),
               LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide) const;
  // Whether the ray meets anything at all within maxDistance: the first shape it meets ends
  // the search, where Raycast goes on looking for a nearer one.
  bool RaycastAny(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask,
                  QueryTriggers triggers) const;
  // Every hit, nearest first; returns how many.
  int RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask, QueryTriggers triggers,
                 std::vector<RaycastHit>& hits) const;
  // Colliders touching the sphere or box, sorted by id; returns how many.
  int OverlapSphere(glm::vec3 center, float radius, LayerMask mask, QueryTriggers triggers,
                    std::vector<ColliderId>& colliders) const;
  int OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, LayerMask mask,
                 QueryTriggers triggers, std::vector<ColliderId>& colliders) const;
  // Moves `shape` out of every solid collider of a layer that `layer` collides with (all
  // but `ignore`, the mover's own), a few passes at most. Returns how far it was moved; each
  // surface it was pushed off adds its normal (pointing away from that surface) to `normals`,
  // which is cleared first. A character's step, not a contact solver.
  glm::vec3 PushOut(WorldShape& shape, int layer, ColliderId ignore, std::vector<glm::vec3>& normals) const;

 private:
  enum class PairKind : std::uint8_t { None, Trigger, Collision };

  // Laid out for the overlap update, which reads two records per candidate pair: the first
  // cache line holds liveness, flags, the tree leaf, the tight box and the user data, and
  // the placed box's centre, axes and size fill the second line on their own.
  struct alignas(64) ColliderRecord {
    std::uint32_t generation = 0;
    bool alive = false;
    bool enabled = true;
    bool isTrigger = false;
    bool dirty = false;          // moved or changed since the last overlap update
    bool requery = false;        // its fat box or its pairing rules changed: look for new partners
    bool dynamic = false;        // carried by a body that is not kinematic
    int layer = 0;
    int proxy = -1;              // leaf in the tree; -1 while disabled
    Aabb bounds;
    std::uint64_t userData = 0;
    BodyId body;
    WorldShape world;
    ColliderShape shape;
    Pose pose;
    glm::vec3 offsetPosition{0.0f};                   // pose relative to the body
    glm::quat offsetRotation{1.0f, 0.0f, 0.0f, 0.0f};
  };

  struct BodyRecord {
    std::uint32_t generation = 0;
    bool alive = false;
    BodyDesc state;
    std::vector<std::uint32_t> colliders;  // indices of the colliders it carries
  };

  // Two colliders whose fat boxes overlap and that may report each other.
  struct CandidatePair {
    ColliderId a;  // lower id
    ColliderId b;
    std::uint64_t userDataA = 0;
    std::uint64_t userDataB = 0;
    PairKind kind = PairKind::None;
    bool touching = false;  // as of the last update
  };

  // Inline: every candidate pair looks its two colliders up on every update.
  ColliderRecord* Find(ColliderId id) {
    if (id.index >= colliders_.size()) return nullptr;
    ColliderRecord& record = colliders_[id.index];
    return record.alive && record.generation == id.generation ? &record : nullptr;
  }
  const ColliderRecord* Find(ColliderId id) const { return const_cast<PhysicsWorld*>(this)->Find(id); }
  BodyRecord* Find(BodyId id);
  const BodyRecord* Find(BodyId id) const;
  ColliderId IdOf(std::uint32_t index) const { return ColliderId{index, colliders_[index].generation}; }

  void ReserveListsForColliders();
  void MarkDirty(std::uint32_t index);
  void MarkChanged(std::uint32_t index);
  void Refresh(std::uint32_t index);
  // Takes a new pose; false when it is the pose the collider has already.
  bool TakePose(ColliderRecord& record, const Pose& pose);
  // The tree's side of a placed collider: its leaf made, dropped or moved along.
  void UpdateLeaf(std::uint32_t index, glm::vec3 oldCentre);
  void SyncBodyColliders(BodyRecord& body);
  void AttachToBody(std::uint32_t index, BodyId bodyId);
  void DetachFromBody(std::uint32_t index);
  static bool IsDynamic(const ColliderRecord& collider) { return collider.dynamic; }
  PairKind Classify(const ColliderRecord& first, const ColliderRecord& second) const;
  // Inline: a ray cast asks it of every leaf it reaches.
  static bool Selects(const ColliderRecord& collider, LayerMask mask, QueryTriggers triggers) {
    return mask.Contains(collider.layer) && !(collider.isTrigger && triggers == QueryTriggers::Ignore);
  }
  // Walks a ray through the tree; onHit(index, shapeHit, best) hears of each selected collider
  // it meets within the best distance so far and returns the new best. A ray that cannot be
  // cast (no direction, or a negative or undefined reach) meets nothing.
  template <class OnHit>
  void CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, LayerMask mask, QueryTriggers triggers,
               ShapeRay& ray, OnHit&& onHit) const;
  // A collider's layer as the tree's filter bit, so searches skip branches of other layers.
  static std::uint32_t LayerBit(int layer) { return 1u << layer; }

  void Integrate(BodyRecord& body, float deltaTime);
  void PushOutOfStatics(BodyRecord& body);
  void FindNewCandidates();
  void MergeCandidates();
  // Lower index in the high half, so keys sort as their pairs do.
  static std::uint64_t PairKey(std::uint32_t low, std::uint32_t high) {
    return (static_cast<std::uint64_t>(low) << 32) | high;
  }
  CandidatePair PairOf(std::uint64_t key) const;
  bool UpdateCandidate(CandidatePair& pair, bool rebuilt);
  void Emit(ContactEventKind kind, const CandidatePair& pair);
  int OverlapShape(const WorldShape& query, LayerMask mask, QueryTriggers triggers,
                   std::vector<ColliderId>& colliders) const;

  std::vector<ColliderRecord> colliders_;
  std::vector<std::uint32_t> freeColliders_;
  std::vector<BodyRecord> bodies_;
  std::vector<std::uint32_t> freeBodies_;
  std::vector<std::uint32_t> dirty_;
  // Scratch for SetColliderPoses: the colliders it moved with their centres before, and the boxes among them.
  struct Moved {
    std::uint32_t index;
    glm::vec3 oldCentre;
  };
  std::vector<Moved> moved_;
  std::vector<BoxPlacement> placing_;
  std::vector<CandidatePair> candidates_;  // sorted by (a, b)
  std::vector<std::uint64_t> found_;       // PairKey of each pair found in the current update
  std::vector<ContactEvent> events_;
  AabbTree tree_;
  LayerCollisionMatrix layerMatrix_;
  glm::vec3 gravity_{0.0f, -9.81f, 0.0f};
  int colliderCount_ = 0;
  bool recheckAll_ = false;
};

}  // namespace engine
