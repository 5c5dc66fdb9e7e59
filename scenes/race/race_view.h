// What sees and lights the race: the camera itself, "Main Camera" under the rig's pivot, and
// the sun. Kept apart from the rig's code because the renderer's headers and the math
// layer's both name a Ray for now.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

engine::GameObject* BuildRaceEye(engine::GameObject* pivot);

// The scene's sun, high behind the start line, so the cars are lit from the camera's side.
void BuildSun();

}  // namespace scenes
