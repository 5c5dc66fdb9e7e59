// Cartoon faces for the rivals and the player, and the rivals' names, all made by code.
#pragma once

#include <string>
#include <vector>

#include "engine/render/screenshot.h"

namespace scenes {

inline constexpr int kPortraitSize = 128;

// How many distinct rival faces and names there are.
int RivalCount();
// Rival `index` (wrapped into 0..RivalCount()-1): a 128 x 128 face on a coloured disc.
engine::Image RivalPortrait(int index);
// The player's own face: a racing helmet with the visor up.
engine::Image PlayerPortrait();
// Short friendly names, Latin and Chinese mixed, all different; as many as RivalCount().
const std::vector<std::string>& RivalNames();

}  // namespace scenes
