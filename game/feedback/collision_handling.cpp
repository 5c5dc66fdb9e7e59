#include "game/feedback/collision_handling.h"

#include <glm/geometric.hpp>

namespace {

constexpr float kSamePlace = 1e-5f;
// Room for what one view line meets, so a running race does not allocate for it.
constexpr size_t kRoomOnTheLine = 32;

void SetAllActive(const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
  for (const auto& object : objects)
    if (engine::GameObject* shown = object.get()) shown->SetActive(active);
}

}  // namespace

void CollisionHandling::Start() {
  collideredObjects.clear();
  bufferOfCollideredObjects.clear();
  collideredObjects.reserve(kRoomOnTheLine);
  bufferOfCollideredObjects.reserve(kRoomOnTheLine);
  hits.reserve(kRoomOnTheLine);
}

void CollisionHandling::Update() {
  // Saved before CollectBlockers refills the list, or the objects hidden last frame could not be
  // shown again.
  bufferOfCollideredObjects.assign(collideredObjects.begin(), collideredObjects.end());
  collideredObjects.clear();
  CollectBlockers();
  // Shown and hidden again within the frame, so scenery that still blocks never flickers.
  SetAllActive(bufferOfCollideredObjects, true);
  SetAllActive(collideredObjects, false);
}

void CollisionHandling::CollectBlockers() {
  const engine::Transform* target = Transforms.get();
  if (!target) return;
  const engine::Vector3 from = target->position();
  const engine::Vector3 line = transform().position() - from;
  const float length = glm::length(line);
  if (length <= kSamePlace) return;
  hits.clear();
  // Only the scenery's layer: the line also crosses the road and the cars every frame.
  engine::Physics::RaycastAll(from, line / length, hits, length, engine::LayerMask{1u << kOccluderLayer});
  for (const engine::RaycastInfo& hit : hits) {
    engine::GameObject* blocker = hit.collider ? hit.collider->gameObject() : nullptr;
    if (!blocker) continue;
    for (engine::Transform* child : blocker->transform().children())
      collideredObjects.emplace_back(child->gameObject());
  }
}
