// Keeps the view from the camera to what it watches free of scenery: every frame, the seen
// parts (direct children) of scenery on layer 12 that stands on the straight line between
// the target and this object are hidden, and what was hidden before and no longer blocks
// the line is shown again. The scenery's own collider stays active, so it keeps being found.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"

class CollisionHandling final : public engine::Behaviour<CollisionHandling> {
 public:
  static constexpr int kOccluderLayer = 12;

  void Start() override;
  void Update() override;

  engine::Handle<engine::Transform> Transforms;  // the target: the line runs from it to this object

 private:
  void CollectBlockers();

  std::vector<engine::Handle<engine::GameObject>> collideredObjects;          // hidden this frame
  std::vector<engine::Handle<engine::GameObject>> bufferOfCollideredObjects;  // hidden the frame before
  std::vector<engine::RaycastInfo> hits;                                      // reused by every frame's ray
};
