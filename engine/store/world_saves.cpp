/*
 * Looks the saves up on every call, so the answer follows World::Current().
 */
#include "engine/store/world_saves.h"

#include "engine/core/world.h"

namespace engine {

WorldSaves& CurrentSaves() {
  if (World* world = World::Current()) return world->State<WorldSaves>();
  static WorldSaves outsideAnyWorld;
  return outsideAnyWorld;
}

}  // namespace engine
