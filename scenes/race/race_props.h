// What lies on and beside the road of a race: coins, prop boxes, cones and barriers, dips,
// a pond beyond the wall, and what the cars need to meet them (pick-up handlers, the
// player's rockets, the contact handlers' links, the haptics controller).
#pragma once

#include "scenes/race/race_scene.h"

namespace scenes {

// Lays the props out along the track of the race scene being built; called once the cars
// and the track are in place.
void AddRaceProps(const RaceLayout& layout);

}  // namespace scenes
