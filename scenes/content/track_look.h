// A race track ready to draw: each of its meshes with the material it needs (road, kerb,
// chequer and grass textures; vertex colours for walls, gantry and scenery), the scene
// objects that draw them, and the light that suits the track's sky.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/path/vertex_path.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "scenes/content/track_shapes.h"

namespace scenes {

// One kind of thing along the whole track, cut into parts by where they lie on the ground,
// so that the render system's static batch leaves the parts out of view undrawn.
struct TrackPiece {
  std::string name;  // "Road", "Kerbs", "StartLine", "Ground", "Walls", "Gantry", "Scenery", "Gaps"
  std::vector<std::shared_ptr<engine::Mesh>> parts;
  std::shared_ptr<engine::Material> material;
};

// The pieces of one track in drawing order, the road first.
std::vector<TrackPiece> BuildTrackPieces(const engine::VertexPath& path, const TrackStyle& style);

// A road surface texture, mipmapped: what a race puts into the road material's "_MainTex".
std::shared_ptr<engine::Texture> RoadTexture(RoadStyle style);

// One object per piece under `parent`, named as the piece, holding one static object with
// a MeshRenderer per part; the scene adds colliders and layers to the pieces it needs.
std::vector<engine::GameObject*> AddTrackObjects(const std::vector<TrackPiece>& pieces, engine::Transform* parent);

// A warm sun high overhead, bright ambient light, and fog that fades the
// far side of the track into the sky's horizon colour.
engine::LightData TrackLight(const TrackStyle& style);

}  // namespace scenes
