// The pick-up roller over the player's car: "RollCube", a window that follows a point above
// the car, and behind it the strip of prop pictures (the handler's rollTr) that rolls down
// through the window and stops on the rocket, "PropImg". Hidden until a prop box is taken.
#pragma once

#include "game/race/prop_collision.h"

namespace scenes {

void BuildPropRoller(PropCollision* handler);

}  // namespace scenes
