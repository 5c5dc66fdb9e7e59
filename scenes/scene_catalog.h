// Every scene of the game, registered with a world under its build index and name.
#pragma once

#include "engine/core/world.h"

namespace scenes {

inline constexpr int kBootScene = 0;
inline constexpr int kGarageScene = 1;

void RegisterAll(engine::World& world);

// The scenes, one builder each.
void BuildBoot();
void BuildGarage();

}  // namespace scenes
