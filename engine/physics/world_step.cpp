// The fixed step: move bodies, settle them on static scenery, then refresh overlaps.
#include "engine/physics/contacts.h"
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {
namespace {

// Bodies are left this far inside what they rest on, so a resting contact stays a
// contact from step to step instead of flickering and re-entering.
constexpr float kRestingOverlap = 0.005f;
constexpr int kPushOutPasses = 4;

}  // namespace

void PhysicsWorld::Step(float deltaTime) {
  if (deltaTime > 0.0f) {
    for (BodyRecord& body : bodies_) {
      if (!body.alive || body.state.isKinematic) continue;
      Integrate(body, deltaTime);
      PushOutOfStatics(body);
      SyncBodyColliders(body);
    }
  }
  UpdateOverlaps();
}

void PhysicsWorld::Integrate(BodyRecord& body, float deltaTime) {
  BodyDesc& state = body.state;
  if (state.useGravity) state.velocity += gravity_ * deltaTime;
  state.velocity *= std::max(0.0f, 1.0f - state.drag * deltaTime);
  const glm::vec3 move = state.velocity * deltaTime;
  state.position += move;
  for (std::uint32_t index : body.colliders) {
    colliders_[index].pose.position += move;
    colliders_[index].world.Translate(move);
  }
}

// Not a contact solver: each solid collider of the body is moved out of every solid
// static collider along the shortest way, and the body stops moving into it.
void PhysicsWorld::PushOutOfStatics(BodyRecord& body) {
  for (int pass = 0; pass < kPushOutPasses; ++pass) {
    bool moved = false;
    for (std::uint32_t index : body.colliders) {
      ColliderRecord& mover = colliders_[index];
      if (!mover.enabled || mover.isTrigger) continue;
      const Aabb bounds = ShapeBounds(mover.world);
      tree_.Query(bounds, layerMatrix_.CollidesWith(mover.layer), [&](std::uint32_t other) {
        const ColliderRecord& obstacle = colliders_[other];
        if (obstacle.isTrigger || IsDynamic(obstacle) || !layerMatrix_.Collides(mover.layer, obstacle.layer)) {
          return true;
        }
        ShapeContact contact;
        if (!ContactShapes(mover.world, obstacle.world, contact) || contact.depth <= 0.0f) return true;
        const float approach = glm::dot(body.state.velocity, contact.normal);
        if (approach < 0.0f) body.state.velocity -= approach * contact.normal;
        if (contact.depth > kRestingOverlap) {
          const glm::vec3 push = contact.normal * (contact.depth - kRestingOverlap);
          body.state.position += push;
          for (std::uint32_t carried : body.colliders) {
            colliders_[carried].pose.position += push;
            colliders_[carried].world.Translate(push);
          }
          moved = true;
        }
        return true;
      });
    }
    if (!moved) return;
  }
}

glm::vec3 PhysicsWorld::PushOut(WorldShape& shape, int layer, ColliderId ignore, std::vector<glm::vec3>& normals) const {
  normals.clear();
  glm::vec3 moved{0.0f};
  for (int pass = 0; pass < kPushOutPasses; ++pass) {
    bool pushed = false;
    tree_.Query(ShapeBounds(shape), layerMatrix_.CollidesWith(layer), [&](std::uint32_t other) {
      const ColliderRecord& obstacle = colliders_[other];
      if (obstacle.isTrigger || !obstacle.enabled || IdOf(other) == ignore || !layerMatrix_.Collides(layer, obstacle.layer))
        return true;
      ShapeContact contact;
      if (!ContactShapes(shape, obstacle.world, contact) || contact.depth <= 0.0f) return true;
      shape.Translate(contact.normal * contact.depth);
      moved += contact.normal * contact.depth;
      normals.push_back(contact.normal);
      pushed = true;
      return true;
    });
    if (!pushed) break;
  }
  return moved;
}

}  // namespace engine
