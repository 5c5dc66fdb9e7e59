/*
 * Looks the input up afresh on every call, falling back to one shared static.
 */
#include "engine/input/input_system.h"

namespace engine {

Input& CurrentInput() {
  if (World* world = World::Current())
    if (auto* system = world->GetSystem<InputSystem>()) return system->input;
  static Input idle;
  return idle;
}

}  // namespace engine
