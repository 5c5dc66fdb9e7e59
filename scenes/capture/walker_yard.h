// The walker's corner view: a fenced yard with gold bars lying about, far from the track,
// filmed from above into the bottom-left corner, and the thumb stick over that corner that
// walks the figure about.
#pragma once

#include "engine/core/game_object.h"
#include "game/capture/player_ctrl.h"

namespace scenes {

// `canvas` (laid out on the whole screen) gets the corner's frame and the joystick. Returns
// the walker.
PlayerCtrl* BuildWalkerYard(engine::GameObject* canvas);

}  // namespace scenes
