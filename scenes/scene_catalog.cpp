/*
 * Puts each scene builder into a world under a fixed index and name; the lookup reads that world's
 * own list, so it finds only what has been registered there.
 */
#include "scenes/scene_catalog.h"

#include <string>

#include "scenes/game_layers.h"

namespace scenes {

void RegisterAll(engine::World& world) {
  NameGameLayers();
  world.AddScene(kBootScene, "Boot", BuildBoot);
  world.AddScene(kGarageScene, "Garage", BuildGarage);
  world.AddScene(kGuideLevelScene, "GuideLevel", BuildGuideLevel);
  world.AddScene(kLevel1Scene, "Level1", BuildLevel1);
  world.AddScene(kLevel2Scene, "Level2", BuildLevel2);
  world.AddScene(kLevel3Scene, "Level3", BuildLevel3);
  world.AddScene(kLuPingScene, "LuPing", BuildLuPing);
  world.AddScene(kShowroomScene, "Showroom", BuildShowroomScene);
}

std::optional<int> FindScene(const engine::World& world, std::string_view wanted) {
  // The whole text must match: "3" and "Level1" both give 3, "03" gives none.
  for (const auto& entry : world.scenes())
    if (entry.name == wanted || std::to_string(entry.buildIndex) == wanted) return entry.buildIndex;
  return std::nullopt;
}

}  // namespace scenes
