// Which race comes next: the guide level until it has been won once, then the stored level
// ("Level1" to "Level3"). The garage's play button and the win panel's next button both
// open it, so a player meets the levels in one order whichever way they go.
#pragma once

#include <string>

#include "game/progression/data.h"

std::string NextRaceScene(const Data& data);
