// Plays the decorations of the car's left side when the orbit camera turns into its first
// yaw window, and those of the right side in the second; leaving a window folds that side
// back.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/showroom/mesh_anim_base.h"

class MeshAnimManager final : public engine::Behaviour<MeshAnimManager> {
 public:
  engine::Handle<engine::GameObject> leftRoot;   // the left side's decorations
  engine::Handle<engine::GameObject> rightRoot;  // the right side's
  std::vector<engine::Handle<MeshAnimBase>> leftMeshAnims;
  std::vector<engine::Handle<MeshAnimBase>> rightMeshAnims;

  // Collects the animations under each root that is set.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Window 0 drives the left side, window 1 the right; any other window is ignored.
  void CameraReachAngle(int angletype, bool reach);
  void StartLeftAnimation(bool forward);
  void StartRightAnimation(bool forward);

 private:
  bool subscribed_ = false;
};
