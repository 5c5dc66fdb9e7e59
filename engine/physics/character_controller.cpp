#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// A step never moves the capsule more than this share of its radius, so a fast figure
// cannot jump through a thin wall between two checks.
constexpr float kStepShareOfRadius = 0.5f;
constexpr int kMaxSteps = 32;

}  // namespace

std::uint8_t CharacterController::Move(Vector3 motion) {
  Transform& t = transform();
  const float dt = gameObject()->world().time().deltaTime;
  PhysicsSystem* system = PhysicsSystem::Of(&gameObject()->world());
  const Vector3 start = t.position();
  lastFlags_ = kCollidedNone;
  velocity_ = Vector3(0.0f);
  // A move of no finite length (a broken joystick value) is no move at all.
  if (!std::isfinite(glm::dot(motion, motion))) return lastFlags_;
  if (!system) {
    t.SetPosition(start + motion);  // a world without physics has nothing to walk into
    if (dt > 0.0f) velocity_ = motion / dt;
    return lastFlags_;
  }
  system->SyncOncePerFrame();
  const PhysicsWorld& physics = system->world();
  const ColliderShape shape = Shape();
  const Pose pose{start, t.rotation(), t.lossyScale()};
  WorldShape placed = PlaceShape(shape, pose);
  const float stepLength = std::max(placed.radius * kStepShareOfRadius, 1e-4f);
  const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(motion) / stepLength)), 1, kMaxSteps);
  const float groundCos = std::cos(glm::radians(slopeLimit));
  const int layer = gameObject()->layer();

  std::uint8_t flags = kCollidedNone;
  Vector3 step = motion / static_cast<float>(steps);
  Vector3 position = start;
  for (int i = 0; i < steps; ++i) {
    placed.Translate(step);
    position += step + physics.PushOut(placed, layer, colliderId(), normals_);
    for (const Vector3& normal : normals_) {
      if (normal.y >= groundCos) flags |= kCollidedBelow;
      else if (normal.y <= -groundCos) flags |= kCollidedAbove;
      else flags |= kCollidedSides;
      // What is left of the move slides along the surface instead of pressing into it.
      const float into = glm::dot(step, normal);
      if (into < 0.0f) step -= into * normal;
    }
  }
  t.SetPosition(position);
  lastFlags_ = flags;
  if (dt > 0.0f) velocity_ = (position - start) / dt;
  return flags;
}

bool CharacterController::SimpleMove(Vector3 speed) {
  World& world = gameObject()->world();
  const float dt = world.time().deltaTime;
  PhysicsSystem* system = PhysicsSystem::Of(&world);
  const float gravity = system ? system->world().Gravity().y : 0.0f;
  // Standing still on ground, gravity starts again from nothing: the figure only presses
  // lightly into the floor, which is how it knows it still stands.
  if (isGrounded()) fallSpeed_ = 0.0f;
  fallSpeed_ += gravity * dt;
  const std::uint8_t flags = Move(Vector3(speed.x * dt, fallSpeed_ * dt, speed.z * dt));
  if ((flags & kCollidedBelow) != 0 || ((flags & kCollidedAbove) != 0 && fallSpeed_ > 0.0f)) fallSpeed_ = 0.0f;
  return isGrounded();
}

}  // namespace engine
