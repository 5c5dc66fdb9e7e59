#include "scenes/scene_catalog.h"

namespace scenes {

void RegisterAll(engine::World& world) {
  world.AddScene(kBootScene, "Boot", BuildBoot);
  world.AddScene(kGarageScene, "Garage", BuildGarage);
}

}  // namespace scenes
