// An open panel takes every tap on the screen: a clear cover under the panel's own controls
// and over everything behind it, so that a tap beside the panel never reaches a button under it.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

// Gives `panel` its cover; call it before the panel's controls are added, which then lie on top.
void CoverScreenBehind(engine::GameObject* panel);

}  // namespace scenes
