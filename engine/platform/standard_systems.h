// The engine services every running game world has, added in the order the frame calls
// them: the publisher SDK, input, pointer routing for the interface and for 3D objects
// picked through the main camera, physics, tweens, drawing (idle until a context is
// attached) and sound (silent until a device is opened).
#pragma once

#include "engine/core/world.h"

namespace engine {

void InstallStandardSystems(World& world);

}  // namespace engine
