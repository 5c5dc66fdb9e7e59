// Every scene of the game, registered with a world under its build index and name.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/world.h"

namespace scenes {

inline constexpr int kBootScene = 0;
inline constexpr int kGarageScene = 1;
// The races follow the garage, in the order a new player meets them.
inline constexpr int kGuideLevelScene = 2;
inline constexpr int kLevel1Scene = 3;
inline constexpr int kLevel2Scene = 4;
inline constexpr int kLevel3Scene = 5;
// The recording scene, a race dressed for filming; the garage opens it in place of a race
// when its recording switch is on.
inline constexpr int kLuPingScene = 6;
// The showroom stands apart: no scene opens it; it is started by name.
inline constexpr int kShowroomScene = 7;

void RegisterAll(engine::World& world);

// The build index of a scene named by its name or by its build index in decimal, as the
// command line and the web page's address name a start scene; none when no scene matches.
std::optional<int> FindScene(const engine::World& world, std::string_view wanted);

// The scenes, one builder each.
void BuildBoot();
void BuildGarage();
// The garage as the footage is recorded: its play button opens "LuPing".
void BuildRecordingGarage();
void BuildGuideLevel();
void BuildLevel1();
void BuildLevel2();
void BuildLevel3();
void BuildLuPing();
void BuildShowroomScene();

}  // namespace scenes
