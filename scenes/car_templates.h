// The six cars of the game, Car1 to Car6, each in its own body and colour: the full cars
// the player races (body, contact boxes, animator) and the bare bodies the rivals drive.
// Every body has a `WheelSkid` on each of its four wheels ("Body/WheelFL" ...).
#pragma once

#include <vector>

#include "engine/core/game_object.h"

namespace scenes {

inline constexpr int kCarCount = 6;

// Builds "Car1" ... "Car6" under `holder`: the templates the garage offers and the player's
// car controller copies. Each has a child "Collision" with the car's contact handler.
std::vector<engine::GameObject*> BuildPlayerCarTemplates(engine::Transform* holder);
// Builds "RivalCar1" ... "RivalCar6" under `holder`: bodies alone, as the rivals show copies them.
std::vector<engine::GameObject*> BuildRivalCarTemplates(engine::Transform* holder);

}  // namespace scenes
