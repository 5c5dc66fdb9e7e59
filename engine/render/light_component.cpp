/*
 * Keeps the enabled lights in one list shared by all worlds and picks from it the light whose
 * values go into the renderer's light data.
 */
#include "engine/render/light_component.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

EnabledList<Light>& Light::Enabled() {
  static EnabledList<Light> list;
  return list;
}

void Light::OnEnable() { Enabled().Add(this); }
void Light::OnDisable() { Enabled().Remove(this); }

Light* Light::main() {
  const World* world = World::Current();
  // The list spans worlds, so lights of other worlds are skipped.
  for (Light* light : Enabled().items())
    if (&light->gameObject()->world() == world) return light;
  return nullptr;
}

void Light::ApplyTo(LightData& light) const {
  light.direction = transform().forward();
  light.color = color;
  light.intensity = intensity;
}

}  // namespace engine
