// The systems that show and sound the game: drawing with the interface on top (idle until a
// context is attached) and the mixer (silent until a device is opened). Kept apart from
// the other standard systems because the render and physics modules each name a Ray.
#pragma once

#include "engine/core/world.h"

namespace engine {

void InstallPresentationSystems(World& world);

}  // namespace engine
