// Publishes the studio's two environment maps to every shader, so the car's paint reflects
// the studio: "_CubeMap" sharp and "_CubeMapBlur" soft. A map left unset leaves what was
// published under its name before.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/cube_texture.h"

class SetGlobalShaderValue final : public engine::Behaviour<SetGlobalShaderValue> {
 public:
  std::shared_ptr<const engine::CubeTexture> cubeMap;      // sharp environment map
  std::shared_ptr<const engine::CubeTexture> cubeMapBlur;  // blurred environment map

  void Start() override { SetMaterrial(); }
  void SetMaterrial();
};
