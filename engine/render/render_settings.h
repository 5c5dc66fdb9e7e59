// The look of the loaded scene as a whole: its sky material, light and fog. Scenes set it
// when they are built; the renderer reads it each frame and puts it back to the defaults
// before each scene is built.
#pragma once

#include <memory>

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

struct RenderSettings {
  static inline std::shared_ptr<Material> skybox;  // drawn behind everything; none: the camera's clear colour
  static inline LightData light;                   // the sun, ambient light and fog

  // The engine's defaults: no sky, the default sun and ambient light, no fog.
  static void Reset() {
    skybox.reset();
    light = LightData{};
  }
};

}  // namespace engine
