// The boot scene: the player data store is made here, once a run, and kept; the publisher
// SDK starts, and the garage opens once it is ready.
#include "game/framework/sdk_init.h"
#include "game/progression/data.h"
#include "scenes/player_data.h"
#include "scenes/scene_catalog.h"

namespace scenes {

void BuildBoot() {
  // Booting again in the same run keeps the store that is already there.
  if (!Data::instancce) BuildPlayerData();
  engine::GameObject::Create("SDKInit")->AddComponent<Korvane::SDKInit>();
}

}  // namespace scenes
