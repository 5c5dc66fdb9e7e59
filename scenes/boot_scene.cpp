// The boot scene: the publisher SDK starts here, and the garage opens once it is ready.
#include "game/framework/sdk_init.h"
#include "scenes/scene_catalog.h"

namespace scenes {

void BuildBoot() { engine::GameObject::Create("SDKInit")->AddComponent<Korvane::SDKInit>(); }

}  // namespace scenes
