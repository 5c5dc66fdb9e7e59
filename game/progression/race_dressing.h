// The look a race scene is given when it is created: fresh rivals' pools, one road texture
// on every road and a random sky.
#pragma once

#include "game/progression/data.h"

void DressRaceScene(Data& data);
