// The player data store of a run: made once, before the garage opens or the first race
// is built, and kept across every scene load. It holds the pools the races draw from.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

// The store's object "Data": the data store component filled with every rival's face and
// name, the rivals' car bodies, the road textures and the skies, and, hidden below it,
// the car templates Car1 to Car6 ("Data/CarTemplates/CarN").
engine::GameObject* BuildPlayerData();

// Whether the store is running. A run started straight in a later scene (the command line's
// --scene) has none yet, and the store must have started before that scene is created: the
// scene then only makes the store and asks to open again, and this returns false.
bool PlayerDataReady();

// The template of car `name` ("Car1" ...) kept with the store; null when there is none.
engine::GameObject* CarTemplate(const char* name);

}  // namespace scenes
