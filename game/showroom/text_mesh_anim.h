// Pops the 3D captions under it in from nothing to the sizes the scene gave them, and away.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "game/showroom/mesh_anim_base.h"

class TextMeshAnim final : public engine::Behaviour<TextMeshAnim, MeshAnimBase> {
 public:
  std::vector<engine::Handle<engine::Transform>> textTf;  // the captions' transforms in its hierarchy
  std::vector<engine::Vector3> scales;                    // their local scales as the scene set them
  int count = 0;

  // Collects the captions and shrinks them to nothing.
  void Start() override;
  void StartAnimation(bool forward) override;

  void SetBeginState();
  void PlayForward();
  void PlayBackward();

 private:
  void Play(bool forward);
};
