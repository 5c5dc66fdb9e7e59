// The showroom's studio, built by code: a pale floor that fades out into a soft curved
// backdrop, the low plinth the car stands on with its shadow, and the round swatch picture
// of the colour ring.
#pragma once

#include <memory>

#include "engine/math/types.h"
#include "engine/render/mesh.h"
#include "engine/render/screenshot.h"

namespace scenes {

inline constexpr float kPlinthHeight = 0.06f;  // the car stands this high above the floor

// Floor and backdrop in one: a bowl whose floor is bright under the car and darkens as it
// curves up into the wall behind, so no edge or corner shows from any orbit angle.
engine::Mesh StudioCyclorama();
// The turntable-like disc under the car, with a bright rim.
engine::Mesh StudioPlinth();
// A soft dark patch on the plinth under the car (drawn see-through).
engine::Mesh CarShadow(float halfWidth, float halfLength);

// A white disc with a soft outline and a thin ring, tinted per swatch: 128 x 128.
engine::Image SwatchImage();

}  // namespace scenes
