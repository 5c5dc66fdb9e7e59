// The race camera rig "Cam": the chase camera that follows the player's car, its pivot
// "Ani" and the camera itself, "Ani/Main Camera", which shakes on hard contacts.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"

namespace scenes {

// `car` is the player's car object whose heading the camera keeps behind, following its
// lateral carrier across the road; `offset` is in that heading's frame.
engine::GameObject* BuildRaceCamera(engine::GameObject* car, engine::Vector3 offset);

}  // namespace scenes
