// A walking figure's body: an upright capsule moved by the figure's own code, not by
// forces. It slides along what it walks into instead of passing through, stands on floors,
// falls when there is none, and is a collider like any other, so triggers it walks into
// tell both sides.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/collider.h"

namespace engine {

// Which sides of the capsule met something during the last move, one bit each.
enum CollisionFlags : std::uint8_t {
  kCollidedNone = 0,
  kCollidedSides = 1,  // a wall or anything steeper than the slope limit
  kCollidedAbove = 2,  // a ceiling
  kCollidedBelow = 4,  // ground it can stand on
};

class CharacterController final : public Behaviour<CharacterController, Collider> {
 public:
  float radius = 0.5f;
  float height = 2.0f;        // tip to tip, along the object's up axis
  float slopeLimit = 45.0f;   // degrees: steeper surfaces count as walls

  ColliderShape Shape() const override { return ColliderShape::Capsule(center, radius, height, 1); }

  // Moves by `motion` (world units) and stops short of solid colliders, sliding along them.
  // Returns the sides that met something.
  std::uint8_t Move(Vector3 motion);
  // Walks at `speed` (units per second; its y is ignored) for this frame while gravity pulls
  // the figure down; standing on ground keeps it from falling. True when it stands on ground.
  bool SimpleMove(Vector3 speed);

  bool isGrounded() const { return (lastFlags_ & kCollidedBelow) != 0; }
  std::uint8_t collisionFlags() const { return lastFlags_; }
  // How fast the last move actually went, walls and floors considered.
  Vector3 velocity() const { return velocity_; }

 private:
  float fallSpeed_ = 0.0f;  // downward speed built up by gravity, units per second (negative)
  std::uint8_t lastFlags_ = kCollidedNone;
  Vector3 velocity_{0.0f};
  std::vector<Vector3> normals_;  // scratch: the surfaces of one step, kept for its room
};

}  // namespace engine
