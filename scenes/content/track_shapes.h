// The shapes of the game's closed tracks, as anchor points in world space (y up), from
// which the track path, the road mesh and the scenery are built.
#pragma once

#include <vector>

#include "engine/math/types.h"

namespace scenes {

// An oval of about 600 units for tests and benchmarks: two 180-unit straights joined by
// half circles of radius 38.
std::vector<engine::Vector3> TestTrackPoints();

}  // namespace scenes
