/*
 * Lists a light in its own object's world while it is enabled, whereas main() looks in whichever
 * world is current, so callers must make the right world current first.
 */
#include "engine/render/light_component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

void Light::OnEnable() { EnabledList<Light>::Of(gameObject()->world()).Add(this); }
void Light::OnDisable() { EnabledList<Light>::Of(gameObject()->world()).Remove(this); }

Light* Light::main() {
  World* world = World::Current();
  if (world == nullptr) return nullptr;
  const auto lights = EnabledList<Light>::Of(*world).items();
  return lights.empty() ? nullptr : lights.front();
}

// Intensity is handed over separately, not multiplied into the colour.
void Light::ApplyTo(LightData& light) const {
  light.direction = transform().forward();
  light.color = color;
  light.intensity = intensity;
}

}  // namespace engine
