/*
 * Finds the object under a screen point by casting a ray from the main camera, then climbing from
 * the collider it hits through the parents until TakesPointer accepts one. A disabled component
 * does not count, so the climb goes on past it.
 */
#include "engine/platform/world_picking.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_system.h"
#include "engine/render/camera_component.h"

namespace engine {
namespace {

bool TakesPointer(const GameObject& object) {
  for (const auto& component : object.components())
    if ((component->hooks() & kHookPointer) && component->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

GameObject* PickPointerTarget(World& world, glm::vec2 screenPoint) {
  const Camera* camera = Camera::main();
  PhysicsSystem* physics = PhysicsSystem::Of(&world);
  // Camera::main() looks in the current world, so a `world` that is not current gets null here.
  if (!camera || !physics || &camera->gameObject()->world() != &world) return nullptr;
  physics->SyncOncePerFrame();
  LayerMask mask{camera->cullingMask};
  if (const int ignored = Layers::NameToLayer("Ignore Raycast"); ignored >= 0) mask.value &= ~(1u << ignored);
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  RaycastHit hit;
  // The ray starts on the near plane, so planes at 0.3 and 1000 give it a length of 999.7.
  if (!physics->world().Raycast(ray.origin, ray.direction, hit, camera->farClipPlane - camera->nearClipPlane, mask, QueryTriggers::Collide))
    return nullptr;
  const Collider* collider = PhysicsSystem::Unpack(hit.userData);
  for (GameObject* object = collider ? collider->gameObject() : nullptr; object;) {
    if (TakesPointer(*object)) return object;
    const Transform* parent = object->transform().parent();
    object = parent ? parent->gameObject() : nullptr;
  }
  return nullptr;
}

}  // namespace engine
