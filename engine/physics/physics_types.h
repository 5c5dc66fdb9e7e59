// What a PhysicsWorld takes in (collider and body descriptions) and what it hands
// back (ray hits and contact events).
#pragma once

#include "engine/physics/ids.h"
#include "engine/physics/shape.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>

namespace engine {

struct ColliderDesc {
  ColliderShape shape;           // in the collider's local space
  Pose pose;                     // world position, rotation and lossy scale
  int layer = 0;                 // 0..31
  bool isTrigger = false;        // triggers report overlaps and never push bodies
  bool enabled = true;
  std::uint64_t userData = 0;    // the owner's own reference, handed back in hits and events
  BodyId body;                   // the body that carries this collider; null for static ones
};

struct BodyDesc {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 velocity{0.0f};      // metres per second
  float mass = 1.0f;             // kilograms
  float drag = 0.0f;             // per second: the share of velocity lost, as engines do
  bool useGravity = true;
  bool isKinematic = false;      // moved only by its owner, never by gravity or contacts
};

// Whether queries see trigger colliders.
enum class QueryTriggers : std::uint8_t { Collide, Ignore };

struct RaycastHit {
  ColliderId collider;
  std::uint64_t userData = 0;    // the hit collider's userData
  glm::vec3 point{0.0f};         // where the ray met the surface (its origin when it started inside)
  glm::vec3 normal{0.0f};        // surface normal there (back along the ray when it started inside)
  float distance = 0.0f;         // from the ray's origin
};

enum class ContactEventKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

struct ContactEvent {
  ContactEventKind kind = ContactEventKind::TriggerEnter;
  ColliderId a;                  // the lower id of the pair
  ColliderId b;                  // the higher id
  std::uint64_t userDataA = 0;   // kept so events about a removed collider can still be routed
  std::uint64_t userDataB = 0;
  glm::vec3 point{0.0f};         // collision events: where they touched
  glm::vec3 normal{0.0f};        // collision events: unit direction that moves a away from b
};

}  // namespace engine
