// The player data store of a run: made once, before the garage opens or the first race
// is built, and kept across every scene load. It holds the pools the races draw from.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

// The store's object "Data": the data store component with every rival's name, the rivals'
// car bodies, the road material and the skies, and, hidden below it, the car templates Car1
// to Car6 ("Data/CarTemplates/CarN"). The rivals' faces and the road textures are painted
// later, in the garage's idle frames (content_backlog.h), and given to the store by
// PreparePlayerData before a race is built.
engine::GameObject* BuildPlayerData();

// Makes sure the store is running before the rest of a scene is built. A run started
// straight in a later scene (the command line's --scene) has none yet: it is made and
// started here, so the scene is built once. Any scene but the garage gets the store whole:
// the content still queued is made first.
void PreparePlayerData();

// The template of car `name` ("Car1" ...) kept with the store; null when there is none.
engine::GameObject* CarTemplate(const char* name);

}  // namespace scenes
