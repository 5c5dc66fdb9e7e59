// The meshes of a race track built along its path: road, kerbs, walls, the grass ground,
// the start line and gantry, and the scenery beside the road. Each mesh goes with one
// material, so a scene batches a whole track in a few draw calls.
#pragma once

#include <vector>

#include "engine/path/vertex_path.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "scenes/content/track_shapes.h"

namespace scenes {

// Distances from the centre line to the edges of what lines the road, for a road width.
struct TrackEdges {
  float road = 0.0f;       // half the road width: where the asphalt ends
  float kerb = 0.0f;       // outer edge of the kerbs
  float wallInner = 0.0f;  // the wall's face towards the road
  float wallOuter = 0.0f;  // the wall's back
  float ground = 0.0f;     // where the ground a car stands on ends: under the wall's front half, or
                           // where the wall breaks off, the water's edge
  float clear = 0.0f;      // nearest any scenery may stand
};
TrackEdges EdgesFor(float roadWidth);

// Where a wall stands along one side of the road: from one gap's end to the next gap's
// start (which may lie past the path's length, on the next lap), or `closed` all round.
struct WallRun {
  float from = 0.0f;
  float to = 0.0f;
  bool closed = false;
};
// The runs on `side` (-1 left, +1 right). Their ends lie on the rings the wall mesh is built
// from, so the walls drawn and the walls that stop a car end at the very same places.
std::vector<WallRun> WallRuns(const engine::VertexPath& path, const TrackStyle& style, float side);

inline constexpr float kChannelWidth = 7.0f;  // the water beside a gap, from the ground's edge outwards
inline constexpr float kKerbHeight = 0.04f;   // kerbs sit this far above the asphalt
inline constexpr float kStartLineHeight = 0.02f;
inline constexpr float kGroundHeight = -0.05f;  // the grass lies just below the road
inline constexpr float kWallHeight = 0.9f;

enum class SceneryKind { PineTree, RoundTree, Rock, TyreStack, House, Flag, Grandstand, Billboard };

struct SceneryPlacement {
  SceneryKind kind = SceneryKind::PineTree;
  engine::Vector3 position{0.0f};  // on the ground
  float yawDegrees = 0.0f;         // turn about the vertical
  float scale = 1.0f;              // size against the kind's usual size
  float radius = 0.0f;             // the ground it covers, scale included
};

// Where the scenery stands: the same seed gives the same places. Nothing comes nearer to
// any part of the centre line than EdgesFor(width).clear plus its own radius, nor stands in
// the water beside a gap in the wall.
std::vector<SceneryPlacement> PlaceScenery(const engine::VertexPath& path, const TrackStyle& style);

struct TrackMeshes {
  engine::Mesh road;       // road texture: u across 0..1, v along in kRoadTextureLength units
  engine::Mesh kerbs;      // kerb texture: u from the road outwards, v along the stripes
  engine::Mesh startLine;  // chequer texture across the road at distance 0
  engine::Mesh ground;     // grass texture, uv in kGrassTextureSize world units
  engine::Mesh walls;      // vertex colours: panels in the style's two wall colours
  engine::Mesh gantry;     // vertex colours: the start arch over the road
  engine::Mesh scenery;    // vertex colours: every tree, rock, tyre stack, house, flag, stand and board
  engine::Mesh gaps;       // vertex colours: where a wall breaks off, the water channel, hazard kerb and boards
};

// The grass every track lays all round: no hole in it where a race's camera looks down.
engine::GroundCover TrackGround();

TrackMeshes BuildTrackMeshes(const engine::VertexPath& path, const TrackStyle& style);
// The same without the scenery, which is by far the largest piece.
TrackMeshes BuildTrackSurfaces(const engine::VertexPath& path, const TrackStyle& style);
// The scenery as one mesh for each square of `cellSize` world units that a model stands in,
// built straight into its square: the whole track's scenery never exists a second time
// while it is cut up for drawing.
std::vector<engine::Mesh> BuildSceneryCells(const engine::VertexPath& path, const TrackStyle& style, float cellSize);

}  // namespace scenes
