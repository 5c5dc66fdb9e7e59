#include "game/feedback/interface_touch.h"

#include "engine/core/world.h"
#include "engine/ui/ui_event_system.h"

bool InterfaceTakesTouch(int fingerId) {
  // Looked up on each call: the event system belongs to a world, and worlds come and go.
  const engine::World* world = engine::World::Current();
  const engine::UiEventSystem* events = world ? world->GetSystem<engine::UiEventSystem>() : nullptr;
  return events && events->IsPointerOverUi(fingerId);
}
