// The showroom car's paint: a lacquer that reflects the studio ("_CubeMap" sharp at glancing
// angles, "_CubeMapBlur" as its soft sheen) and carries the repaint wave: "_TargetColor"
// spreads from "_StartPos" as "_WaveOffset" grows, over "_MainColor" elsewhere.
#pragma once

#include <memory>

#include "engine/math/types.h"
#include "engine/render/material.h"

namespace scenes {

// How far the wave's front has travelled from its start point, in metres, per unit of
// "_WaveOffset": the whole wave (offset 50) reaches past the far end of the car.
inline constexpr float kPaintWaveMetresPerOffset = 0.12f;

// A fresh paint material showing `paint` all over, with no wave under way.
std::shared_ptr<engine::Material> ShowroomPaintMaterial(engine::Color paint);

}  // namespace scenes
