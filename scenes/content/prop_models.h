// The things on and over the road: coins, prop boxes, cones, barriers and the rocket, and
// the sky materials of the race scenes. Each model is a mesh with the material it is drawn
// with; meshes and materials are new on every call, so a scene owns what it asks for.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "scenes/content/textures.h"

namespace scenes {

inline constexpr float kCoinRadius = 0.6f;    // a coin stands this high above its centre
inline constexpr float kPropBoxSize = 1.3f;   // edge of the crate
inline constexpr float kConeHeight = 1.0f;
inline constexpr float kBarrierWidth = 2.4f;  // across the road
inline constexpr float kRocketLength = 1.2f;

struct PropModel {
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;
};

// Gold, upright, its faces towards -z and +z, centred on its origin: it spins about y.
PropModel CoinModel();
// A crate with the "?" face on all four sides and the top, standing on its origin.
PropModel PropBoxModel();
// An orange traffic cone with white bands, standing on its origin.
PropModel ConeModel();
// A red and white striped board on two feet, across x, standing on its origin.
PropModel BarrierModel();
// White body, red nose towards +z and fins at the tail, centred on its origin.
PropModel RocketModel();

// A sky drawn by the renderer's gradient shader from one of the palettes.
std::shared_ptr<engine::Material> SkyMaterial(const SkyPalette& palette);
// Day, sunset and teal dusk: the skies a race picks from.
std::vector<std::shared_ptr<engine::Material>> SkyMaterials();

}  // namespace scenes
