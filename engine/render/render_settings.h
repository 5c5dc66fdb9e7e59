// The look of the loaded scene as a whole: its sky material, light and fog, and the shader
// properties it publishes to every material (the showroom's studio reflections). Each world
// keeps its own; scenes set it when they are built, the renderer reads it each frame and puts
// it back to the defaults before each scene is built.
#pragma once

#include <memory>

#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

struct RenderSettings {
  // The settings of the world that is current (the one whose scene is being built or drawn).
  static RenderSettings& Current() { return World::Current()->State<RenderSettings>(); }

  std::shared_ptr<Material> skybox;  // drawn behind everything; none: the camera's clear colour
  LightData light;                   // the sun, ambient light and fog
  // Read by every shader that declares a uniform of the name and whose material leaves it
  // unset: "_CubeMap" reaches all the car's paint at once.
  PropertyBlock shaderGlobals;
  GroundCover ground;  // none unless the scene's ground reaches all round

  // The engine's defaults: no sky, no ground promised, the default sun and ambient light, no fog.
  void Reset() {
    skybox.reset();
    light = LightData{};
    shaderGlobals.Clear();
    ground = GroundCover{};
  }
};

}  // namespace engine
