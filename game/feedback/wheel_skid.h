// Feeds one wheel's marks to the skid mark renderer: while the wheel touches the ground and
// the car is skidding (set from outside: drifting, shoved), each frame lays a section where
// the wheel will be after the next physics step, darker the harder it skids.
#pragma once

#include "engine/core/component.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/feedback/skidmarks.h"

class WheelSkid final : public engine::Behaviour<WheelSkid> {
 public:
  static constexpr float MAX_SKID_INTENSITY = 20.0f;
  // How far below the wheel's lowest point the ground still counts as touched.
  static constexpr float kContactReach = 0.1f;

  void Awake() override;
  void LateUpdate() override;

  engine::Handle<engine::Rigidbody> rb;                 // the car's body, for its velocity
  engine::Handle<Skidmarks> skidmarksController;        // the renderer of every mark
  engine::Handle<engine::SphereCollider> wheelCollider; // the wheel on this object, taken when created
  engine::RaycastInfo wheelHitInfo;                     // the last ground contact
  int lastSkid = -1;                                    // slot of this wheel's last section
  float skidTotal = 0.0f;                               // how hard the wheel skids; set from outside
  bool is_Cheheng = false;                              // marks are laid only while set; set from outside

 private:
  // The ground under the wheel, on the "Ground" layer, within its radius and reach.
  bool GroundContact();

  engine::LayerMask ground_;  // the road's layer, looked up on waking
};
