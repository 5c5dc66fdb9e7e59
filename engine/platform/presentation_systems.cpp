/*
 * Adds the render system to the world with the interface as its overlay, then the audio system, so
 * drawing is registered before sound.
 */
#include "engine/platform/presentation_systems.h"

#include <memory>

#include "engine/audio/audio_system.h"
#include "engine/platform/interface_overlay.h"
#include "engine/render/render_system.h"

namespace engine {

void InstallPresentationSystems(World& world) {
  world.AddSystem(std::make_unique<RenderSystem>(world))->SetOverlay(std::make_unique<InterfaceOverlay>());
  world.AddSystem(std::make_unique<AudioSystem>(world));
}

}  // namespace engine
