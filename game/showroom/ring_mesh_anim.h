// Sweeps the arcs under it open from 0 degrees to the end angles the scene gave them, and
// closed again; a button's ring closes and reopens on a press.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/showroom/mesh_anim_base.h"
#include "game/showroom/ring_mesh.h"

class RingMeshAnim final : public engine::Behaviour<RingMeshAnim, MeshAnimBase> {
 public:
  std::vector<engine::Handle<RingMesh>> ringMeshes;  // the arcs in its hierarchy
  std::vector<float> endAngles;                      // their end angles as the scene set them
  int count = 0;

  // Collects the arcs, closes them at 0 degrees, and opens them when animAtStart says so.
  void Start() override;
  // Runs the reopening that StartAnimToAndBack scheduled, when its time comes.
  void Update() override;
  void StartAnimation(bool forward) override;

  void SetBeginState();
  void PlayForwardAnimation();
  void PlayBackwardAnimation();
  // Closes the arcs now and opens them again once every closing tween is surely over
  // (maxDuration + maxDelay later).
  void StartAnimToAndBack();

 private:
  void Play(bool forward);

  std::vector<float> reopenAt_;  // game times of the scheduled reopenings, earliest first
};
