// The rivals' name tags drawn over their cars: each rival's portrait and name, which the
// rivals show fills in and reveals, follow the car's "NameTag" point on the screen, under
// the race panels, and hide while the car is behind the camera, off the screen or far off.
#pragma once

#include "engine/core/transform.h"

namespace scenes {

// `aiCars` holds the rivals' slots, each with its car and rivals-show component.
void PinNameTags(engine::Transform* aiCars);

}  // namespace scenes
