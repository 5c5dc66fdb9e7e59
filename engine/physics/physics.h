// The static face of physics for game code: ray casts and layer masks against the current
// world's colliders.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_types.h"

namespace engine {

// One ray hit as game code sees it. The collider is borrowed, not owned: it was looked up when the
// query ran, and nothing here tracks its later destruction.
struct RaycastInfo {
  Collider* collider = nullptr;
  Vector3 point{0.0f};
  Vector3 normal{0.0f};
  float distance = 0.0f;
  // Null when collider is null, as in a default-made hit.
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Read hit only after a true result; on false it may hold its old contents or a hit whose
  // collider is null.
  static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastInfo& hit, float maxDistance = kInfinity,
                      LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
  static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = kInfinity,
                      LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
  // Every hit, nearest first.
  static int RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastInfo>& hits,
                        float maxDistance = kInfinity, LayerMask mask = LayerMask::Everything(),
                        QueryTriggers triggers = QueryTriggers::Collide);
  // Replaces the contents of colliders and returns how many were found.
  static int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& colliders,
                           LayerMask mask = LayerMask::Everything(), QueryTriggers triggers = QueryTriggers::Collide);
  // Pass false to let the two layers touch again. The setting belongs to the current world, not to
  // all worlds.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
};

}  // namespace engine
