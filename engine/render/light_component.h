// The scene's sun: a directional light shining along its object's forward axis. The render
// system copies the first enabled light of the world into RenderSettings::Current().light each frame
// it draws; ambient light and fog stay as the scene set them there.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/enabled_list.h"
#include "engine/render/renderer.h"

namespace engine {

class Light final : public Behaviour<Light> {
 public:
  glm::vec3 color{1.0f, 0.96f, 0.9f};  // light colour
  float intensity = 1.0f;              // multiplies the colour

  // The first enabled light in the current world, or null.
  static Light* main();
  // Writes direction, colour and intensity into `light`.
  void ApplyTo(LightData& light) const;

  void OnEnable() override;
  void OnDisable() override;

  EnabledSlot enabledSlot;  // place in its world's list of enabled lights
};

}  // namespace engine
