// Every scene of the game, registered with a world under its build index and name.
#pragma once

#include "engine/core/world.h"

namespace scenes {

inline constexpr int kBootScene = 0;
inline constexpr int kGarageScene = 1;
// The races follow the garage, in the order a new player meets them.
inline constexpr int kGuideLevelScene = 2;
inline constexpr int kLevel1Scene = 3;
inline constexpr int kLevel2Scene = 4;
inline constexpr int kLevel3Scene = 5;
// The showroom stands apart: no scene opens it; it is started by name.
inline constexpr int kShowroomScene = 7;

void RegisterAll(engine::World& world);

// The scenes, one builder each.
void BuildBoot();
void BuildGarage();
void BuildGuideLevel();
void BuildLevel1();
void BuildLevel2();
void BuildLevel3();
void BuildShowroomScene();

}  // namespace scenes
