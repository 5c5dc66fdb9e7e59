#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// What the queries below get from the physics world before turning it into components,
// kept by the world so that a warm query allocates nothing.
struct QueryScratch {
  // Room for more than a ray across a race scene meets, made with the world's first query
  // (while the race is set up), not when the camera's ray first finds a row of scenery.
  static constexpr std::size_t kRoom = 32;
  QueryScratch() {
    hits.reserve(kRoom);
    ids.reserve(kRoom);
  }
  std::vector<RaycastHit> hits;
  std::vector<ColliderId> ids;
};

QueryScratch& Scratch() { return World::Current()->State<QueryScratch>(); }

PhysicsSystem* CurrentPhysics() {
  PhysicsSystem* system = PhysicsSystem::Of(World::Current());
  // Only a frame's first query pays for the sync; a collider moved after it is seen at its old
  // pose until the next sync.
  if (system) system->SyncOncePerFrame();
  return system;
}

// False when the packed id no longer resolves to a live collider; the hit's fields have been
// overwritten by then.
bool Fill(const RaycastHit& raw, RaycastInfo& hit) {
  hit.collider = PhysicsSystem::Unpack(raw.userData);
  hit.point = raw.point;
  hit.normal = raw.normal;
  hit.distance = raw.distance;
  return hit.collider != nullptr;
}

}  // namespace

Transform* RaycastInfo::transform() const { return collider ? &collider->transform() : nullptr; }

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastInfo& hit, float maxDistance,
                      LayerMask mask, QueryTriggers triggers) {
  PhysicsSystem* system = CurrentPhysics();
  RaycastHit raw;
  // Short-circuits, so hit is left untouched when the ray strikes nothing.
  return system && system->world().Raycast(origin, direction, raw, maxDistance, mask, triggers) && Fill(raw, hit);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
  // Every collider in the world is a live component (they leave it when disabled), so any
  // hit at all is the answer the nearest one would give.
  PhysicsSystem* system = CurrentPhysics();
  return system && system->world().RaycastAny(origin, direction, maxDistance, mask, triggers);
}

int Physics::RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastInfo>& hits,
                        float maxDistance, LayerMask mask, QueryTriggers triggers) {
  hits.clear();
  PhysicsSystem* system = CurrentPhysics();
  if (!system) return 0;
  std::vector<RaycastHit>& raw = Scratch().hits;
  system->world().RaycastAll(origin, direction, maxDistance, mask, triggers, raw);
  for (const RaycastHit& r : raw) {
    RaycastInfo info;
    if (Fill(r, info)) hits.push_back(info);
  }
  return static_cast<int>(hits.size());
}

int Physics::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& colliders, LayerMask mask,
                           QueryTriggers triggers) {
  colliders.clear();
  PhysicsSystem* system = CurrentPhysics();
  if (!system) return 0;
  std::vector<ColliderId>& ids = Scratch().ids;
  system->world().OverlapSphere(center, radius, mask, triggers, ids);
  for (ColliderId id : ids)
    if (auto data = system->world().GetColliderUserData(id))
      if (Collider* c = PhysicsSystem::Unpack(*data)) colliders.push_back(c);
  return static_cast<int>(colliders.size());
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  // Needs no pose sync, since only the layer table changes.
  if (PhysicsSystem* system = PhysicsSystem::Of(World::Current()))
    system->world().IgnoreLayerCollision(layerA, layerB, ignore);
}

}  // namespace engine
