// The name tags drawn over the cars: each rival's portrait and name, which the rivals show
// fills in and reveals, and the player's own face over "YOU" with an arrow down to the roof,
// in gold so that the player's car is found at a glance in a pack. Each follows its car's
// "NameTag" point on the screen, under the race panels, and hides while the car is behind
// the camera or off the screen; a rival's also when far off.
#pragma once

#include "engine/core/transform.h"
#include "game/race/player_controller.h"

namespace scenes {

// `aiCars` holds the rivals' slots, each with its car and rivals-show component.
void PinNameTags(engine::Transform* aiCars);

// The player's tag, from the portrait and name objects the car was built with.
void PinPlayerTag(Korvane::PlayerController& player);

}  // namespace scenes
