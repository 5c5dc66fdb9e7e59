// Tells the player's steering which fingers the interface has taken: a finger that went down
// on a button or a panel must not also steer the car. Set it as the race's answer with
//   Korvane::PlayerController::touchOnInterface = &InterfaceTakesTouch;
#pragma once

// True when the current world's interface event system holds this finger; false when the
// world has no interface.
bool InterfaceTakesTouch(int fingerId);
