// The developers' frame counter: a frames-per-second readout in the bottom left corner of a
// scene's interface, hidden until F3 shows it. Players never see it unless they press the key;
// no settings panel offers it.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

void BuildFrameCounter(engine::GameObject* canvas);

}  // namespace scenes
