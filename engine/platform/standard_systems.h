// The engine services every running game world has, added in the order the frame calls
// them: input, the publisher SDK, physics, tweens.
#pragma once

#include "engine/core/world.h"

namespace engine {

void InstallStandardSystems(World& world);

}  // namespace engine
