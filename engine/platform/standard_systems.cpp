/*
 * Adds the standard systems to a world in frame order and connects pointer routing to the input
 * and to picking.
 */
#include "engine/platform/standard_systems.h"

#include <memory>

#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/platform/presentation_systems.h"
#include "engine/platform/save_retry_system.h"
#include "engine/platform/sdk_system.h"
#include "engine/platform/world_picking.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/ui_event_system.h"

namespace engine {

void InstallStandardSystems(World& world) {
  world.AddSystem(std::make_unique<SdkSystem>(world));
  auto* input = world.AddSystem(std::make_unique<InputSystem>());
  auto* pointers = world.AddSystem(std::make_unique<UiEventSystem>(world));
  // Input has to be added before this, since the address of its input member is handed over.
  pointers->SetInput(&input->input);
  // Captures the world by reference, so the picker must not be called after the world is gone.
  pointers->SetWorldPicker([&world](glm::vec2 point) { return PickPointerTarget(world, point); });
  world.AddSystem(std::make_unique<PhysicsSystem>());
  world.AddSystem(std::make_unique<TweenSystem>());
  InstallPresentationSystems(world);
  world.AddSystem(std::make_unique<SaveRetrySystem>());
}

}  // namespace engine
