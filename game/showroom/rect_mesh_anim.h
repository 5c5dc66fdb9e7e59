// Grows the bars under it from nothing to the lengths the scene gave them, and shrinks them
// back.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/showroom/mesh_anim_base.h"
#include "game/showroom/rect_mesh.h"

class RectMeshAnim final : public engine::Behaviour<RectMeshAnim, MeshAnimBase> {
 public:
  std::vector<engine::Handle<RectMesh>> rectMeshes;  // the bars in its hierarchy
  std::vector<float> lengths;                        // their lengths as the scene set them
  int count = 0;

  // Collects the bars and folds them to length 0.
  void Start() override;
  void StartAnimation(bool forward) override;

  void SetBeginState();
  void PlayForwardAnimation();
  void PlayBackwardAnimation();

 private:
  // Every bar towards its scene length (forward) or to nothing.
  void Play(bool forward);
};
