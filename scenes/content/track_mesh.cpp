// The meshes of a race track. Sections, in order: rings along the path and where walls
// stand; the road and its kerbs; the walls; the gaps in them, with their water channels and
// warning boards; the grass beside the road; the start line and its gantry; the edges and
// wall runs of a style; placing the scenery; building the surfaces, the meshes and the
// scenery cells.
#include "scenes/content/track_mesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>

#include "scenes/content/mesh_builder.h"
#include "scenes/content/picture.h"
#include "scenes/content/scenery_models.h"

namespace scenes {
namespace {

constexpr float kStep = 2.0f;  // units of road per ring of vertices
constexpr float kStripeLength = 1.5f;

int RingCount(const engine::VertexPath& path) {
  return std::max(8, static_cast<int>(std::ceil(path.length() / kStep)));
}

// Whether a wall stands at distance `d` (any lap) in one of these runs.
bool WallStands(const std::vector<WallRun>& runs, float d, float length) {
  for (const WallRun& run : runs) {
    if (run.closed) return true;
    const float into = std::fmod(std::fmod(d - run.from, length) + length, length);
    if (into < run.to - run.from) return true;
  }
  return false;
}

// The frames at the two ends of ring `i` of `rings`.
std::pair<engine::PathFrame, engine::PathFrame> Ring(const engine::VertexPath& path, int i, int rings) {
  return {path.GetFrameAtDistance(path.length() * static_cast<float>(i) / static_cast<float>(rings)),
          path.GetFrameAtDistance(path.length() * static_cast<float>(i + 1) / static_cast<float>(rings))};
}

float RingMiddle(const engine::VertexPath& path, int i, int rings) {
  return path.length() * (static_cast<float>(i) + 0.5f) / static_cast<float>(rings);
}

// Calls quad(a, b, d0, d1) for each ring of the whole loop: its two end frames and distances.
template <class Quad>
void AlongRings(const engine::VertexPath& path, Quad&& quad) {
  const int rings = RingCount(path);
  for (int i = 0; i < rings; ++i) {
    const float d0 = path.length() * static_cast<float>(i) / static_cast<float>(rings);
    const float d1 = path.length() * static_cast<float>(i + 1) / static_cast<float>(rings);
    quad(path.GetFrameAtDistance(d0), path.GetFrameAtDistance(d1), d0, d1);
  }
}

// A strip along the whole loop between two sideways offsets at one height.
void AddStrip(MeshBuilder& builder, const engine::VertexPath& path, float from, float to, float height,
              float vPerUnit) {
  AlongRings(path, [&](const engine::PathFrame& a, const engine::PathFrame& b, float d0, float d1) {
    builder.AddQuad({a.Offset(from, height), b.Offset(from, height), b.Offset(to, height), a.Offset(to, height)},
                    {glm::vec2(0, d0 * vPerUnit), glm::vec2(0, d1 * vPerUnit), glm::vec2(1, d1 * vPerUnit),
                     glm::vec2(1, d0 * vPerUnit)},
                    a.up, engine::Color::white);
  });
}

engine::Mesh RoadMesh(const engine::VertexPath& path, const TrackEdges& edges) {
  MeshBuilder builder("road");
  AddStrip(builder, path, -edges.road, edges.road, 0.0f, 1.0f / kRoadTextureLength);
  return builder.Build();
}

// The kerb's side towards the road, from the asphalt up to its top. Without it a glancing
// look passes under the kerb's edge and finds nothing below it: pinholes along the kerbs.
void AddKerbFace(MeshBuilder& builder, const engine::VertexPath& path, float across, float vPerUnit) {
  AlongRings(path, [&](const engine::PathFrame& a, const engine::PathFrame& b, float d0, float d1) {
    builder.AddQuad({a.Offset(across, 0.0f), b.Offset(across, 0.0f), b.Offset(across, kKerbHeight), a.Offset(across, kKerbHeight)},
                    {glm::vec2(0, d0 * vPerUnit), glm::vec2(0, d1 * vPerUnit), glm::vec2(0, d1 * vPerUnit),
                     glm::vec2(0, d0 * vPerUnit)},
                    a.right * (across < 0.0f ? 1.0f : -1.0f), engine::Color::white);
  });
}

engine::Mesh Kerbs(const engine::VertexPath& path, const TrackEdges& edges) {
  MeshBuilder builder("kerbs");
  // Each kerb starts a little over the asphalt so no seam of grass shows between them.
  for (const float side : {-1.0f, 1.0f}) {
    AddStrip(builder, path, side * (edges.road - 0.05f), side * edges.kerb, kKerbHeight, 0.5f / kStripeLength);
    AddKerbFace(builder, path, side * (edges.road - 0.05f), 0.5f / kStripeLength);
  }
  return builder.Build();
}

// The wall's end where it breaks off, across its thickness, facing `facing`.
void AddWallEnd(MeshBuilder& builder, const engine::PathFrame& at, const TrackEdges& edges, float side,
                glm::vec3 facing, engine::Color colour) {
  const float inner = side * edges.wallInner, outer = side * edges.wallOuter;
  builder.AddQuad(at.Offset(inner, kGroundHeight), at.Offset(inner, kWallHeight), at.Offset(outer, kWallHeight),
                  at.Offset(outer, kGroundHeight), facing, Scale(colour, 0.9f));
}

engine::Mesh Walls(const engine::VertexPath& path, const TrackEdges& edges, const TrackStyle& style) {
  MeshBuilder builder("walls");
  const int rings = RingCount(path);
  for (const float side : {-1.0f, 1.0f}) {
    const std::vector<WallRun> runs = WallRuns(path, style, side);
    for (int i = 0; i < rings; ++i) {
      if (!WallStands(runs, RingMiddle(path, i, rings), path.length())) continue;
      const auto [a, b] = Ring(path, i, rings);
      const engine::Color colour = (i / 2) % 2 == 0 ? style.wallColor : style.wallStripeColor;
      const float inner = side * edges.wallInner, outer = side * edges.wallOuter;
      builder.AddQuad(a.Offset(inner, kGroundHeight), a.Offset(inner, kWallHeight), b.Offset(inner, kWallHeight),
                      b.Offset(inner, kGroundHeight), a.right * -side, colour);
      builder.AddQuad(a.Offset(inner, kWallHeight), a.Offset(outer, kWallHeight), b.Offset(outer, kWallHeight),
                      b.Offset(inner, kWallHeight), a.up, Scale(colour, 1.1f));
      builder.AddQuad(a.Offset(outer, kGroundHeight), a.Offset(outer, kWallHeight), b.Offset(outer, kWallHeight),
                      b.Offset(outer, kGroundHeight), a.right * side, Scale(colour, 0.8f));
    }
    for (const WallRun& run : runs) {
      if (run.closed) continue;
      const engine::PathFrame start = path.GetFrameAtDistance(run.from), end = path.GetFrameAtDistance(run.to);
      AddWallEnd(builder, start, edges, side, -start.forward, style.wallColor);
      AddWallEnd(builder, end, edges, side, end.forward, style.wallColor);
    }
  }
  return builder.Build();
}

// Where a wall breaks off, the road's edge drops into a channel of water that takes a car
// shoved over it; the kerb turns to hazard stripes and boards at both ends warn of it.
constexpr float kWaterLevel = -0.8f;
constexpr engine::Color kWater = Rgb(45, 110, 185);
constexpr engine::Color kBank = Rgb(120, 95, 65);
constexpr engine::Color kHazardYellow = Rgb(255, 200, 20);
constexpr engine::Color kHazardBlack = Rgb(30, 30, 34);

void AddChannelRing(MeshBuilder& builder, const engine::PathFrame& a, const engine::PathFrame& b,
                    const TrackEdges& edges, float side, int ring) {
  const float inner = side * edges.ground, outer = side * (edges.ground + kChannelWidth);
  builder.AddQuad(a.Offset(inner, kWaterLevel), b.Offset(inner, kWaterLevel), b.Offset(outer, kWaterLevel),
                  a.Offset(outer, kWaterLevel), a.up, ring % 2 == 0 ? kWater : Scale(kWater, 1.06f));
  builder.AddQuad(a.Offset(inner, kGroundHeight), b.Offset(inner, kGroundHeight), b.Offset(inner, kWaterLevel),
                  a.Offset(inner, kWaterLevel), a.right * side, Scale(kBank, 0.8f));
  builder.AddQuad(a.Offset(outer, kGroundHeight), b.Offset(outer, kGroundHeight), b.Offset(outer, kWaterLevel),
                  a.Offset(outer, kWaterLevel), a.right * -side, kBank);
  // Stripes a unit long over the kerb, just proud of it.
  const glm::vec3 middle = 0.5f * (a.point + b.point);
  engine::PathFrame half = a;
  half.point = middle;
  for (int stripe = 0; stripe < 2; ++stripe) {
    const engine::PathFrame& from = stripe == 0 ? a : half;
    const engine::PathFrame& to = stripe == 0 ? half : b;
    const float in = side * (edges.road - 0.05f), out = side * edges.kerb, up = kKerbHeight + 0.01f;
    builder.AddQuad(from.Offset(in, up), to.Offset(in, up), to.Offset(out, up), from.Offset(out, up), a.up,
                    (2 * ring + stripe) % 2 == 0 ? kHazardYellow : kHazardBlack);
  }
}

// The channel's end where the wall stands again, facing into the water.
void AddChannelEnd(MeshBuilder& builder, const engine::PathFrame& at, const TrackEdges& edges, float side,
                   glm::vec3 facing) {
  const float inner = side * edges.ground, outer = side * (edges.ground + kChannelWidth);
  builder.AddQuad(at.Offset(inner, kGroundHeight), at.Offset(outer, kGroundHeight), at.Offset(outer, kWaterLevel),
                  at.Offset(inner, kWaterLevel), facing, Scale(kBank, 0.9f));
}

// A yellow board with black chevrons on two posts, behind the wall's end, seen from both ways.
void AddWarningBoard(MeshBuilder& builder, const engine::PathFrame& at, const TrackEdges& edges, float side) {
  const glm::mat4 base = glm::translate(glm::mat4(1.0f), at.Offset(side * (edges.wallOuter + 0.9f), kGroundHeight)) *
                         glm::mat4_cast(at.rotation);
  constexpr float kBoardHeight = 1.7f;
  builder.SetTransform(base);
  for (const float post : {-0.75f, 0.75f})
    builder.AddBox({post, 0.5f * kBoardHeight, 0.0f}, {0.07f, 0.5f * kBoardHeight, 0.07f}, Rgb(225, 228, 235));
  builder.AddBox({0.0f, kBoardHeight, 0.0f}, {1.0f, 0.45f, 0.05f}, kHazardYellow);
  for (int chevron = -1; chevron <= 1; ++chevron) {
    builder.SetTransform(base * glm::translate(glm::mat4(1.0f), glm::vec3(0.6f * chevron, kBoardHeight, 0.0f)) *
                         glm::rotate(glm::mat4(1.0f), glm::radians(side * 40.0f), glm::vec3(0.0f, 0.0f, 1.0f)));
    builder.AddBox(glm::vec3(0.0f), {0.11f, 0.36f, 0.07f}, kHazardBlack);
  }
  builder.SetTransform(glm::mat4(1.0f));
}

engine::Mesh Gaps(const engine::VertexPath& path, const TrackEdges& edges, const TrackStyle& style) {
  MeshBuilder builder("gaps");
  const int rings = RingCount(path);
  for (const float side : {-1.0f, 1.0f}) {
    const std::vector<WallRun> runs = WallRuns(path, style, side);
    for (int i = 0; i < rings; ++i) {
      if (WallStands(runs, RingMiddle(path, i, rings), path.length())) continue;
      const auto [a, b] = Ring(path, i, rings);
      AddChannelRing(builder, a, b, edges, side, i);
    }
    for (const WallRun& run : runs) {
      if (run.closed) continue;
      const engine::PathFrame start = path.GetFrameAtDistance(run.from), end = path.GetFrameAtDistance(run.to);
      AddChannelEnd(builder, start, edges, side, -start.forward);
      AddChannelEnd(builder, end, edges, side, end.forward);
      AddWarningBoard(builder, path.GetFrameAtDistance(run.from + 2.0f), edges, side);
      AddWarningBoard(builder, path.GetFrameAtDistance(run.to - 2.0f), edges, side);
    }
  }
  return builder.Build();
}

// Grass beside the road: strips from under the kerbs out to kVergeWidth, then squares
// out to the fog's end all round, a little lower so the strips cover them where both lie.
// None lies under the road, where it would never be seen but would still be drawn; and in
// pieces, because fog and light are worked out at the corners and the renderer culls by
// pieces, a huge quad would be fogged all over and always drawn whole. Both kinds take their
// texture coordinates from the world, so where strips fold over on tight bends they match.
constexpr float kVergeWidth = 40.0f;
constexpr float kFieldDrop = 0.05f;
constexpr float kFieldMargin = 250.0f;  // how far the squares reach past the road's farthest points

void AddVerges(MeshBuilder& builder, const engine::VertexPath& path, const TrackEdges& edges, const TrackStyle& style) {
  const auto uv = [](glm::vec3 at) { return glm::vec2(at.x, at.z) / kGrassTextureSize; };
  const int rings = RingCount(path);
  const std::vector<WallRun> leftRuns = WallRuns(path, style, -1.0f), rightRuns = WallRuns(path, style, 1.0f);
  for (int i = 0; i < rings; ++i) {
    const auto [a, b] = Ring(path, i, rings);
    for (const float side : {-1.0f, 1.0f}) {
      // Beside a gap the water channel cuts the strip in two.
      const bool walled = WallStands(side < 0.0f ? leftRuns : rightRuns, RingMiddle(path, i, rings), path.length());
      const float strips[2][2] = {{edges.kerb - 0.1f, walled ? kVergeWidth : edges.ground},
                                  {edges.ground + kChannelWidth, walled ? 0.0f : kVergeWidth}};
      for (const auto& strip : strips) {
        if (strip[1] <= strip[0]) continue;
        const float inner = side * strip[0], outer = side * strip[1];
        const std::array<glm::vec3, 4> corners = {a.Offset(inner, kGroundHeight), a.Offset(outer, kGroundHeight),
                                                  b.Offset(outer, kGroundHeight), b.Offset(inner, kGroundHeight)};
        builder.AddQuad(corners, {uv(corners[0]), uv(corners[1]), uv(corners[2]), uv(corners[3])}, a.up,
                        engine::Color::white);
      }
    }
  }
}

engine::Mesh Ground(const engine::VertexPath& path, const TrackEdges& edges, const TrackStyle& style) {
  constexpr float kCell = 25.0f;
  // A square whose middle is this near the road lies wholly within the verges.
  const float covered = kVergeWidth - kCell * 0.7072f;
  glm::vec2 low(1.0e9f), high(-1.0e9f);
  for (const engine::Vector3& p : path.points()) {
    low = glm::min(low, glm::vec2(p.x, p.z));
    high = glm::max(high, glm::vec2(p.x, p.z));
  }
  low -= kFieldMargin;
  const glm::ivec2 cells(glm::ceil((high + kFieldMargin - low) / kCell));
  MeshBuilder builder("ground");
  AddVerges(builder, path, edges, style);
  const auto corner = [](glm::vec2 at) { return glm::vec3(at.x, kGroundHeight - kFieldDrop, at.y); };
  const auto uv = [](glm::vec2 at) { return at / kGrassTextureSize; };
  for (int x = 0; x < cells.x; ++x) {
    for (int z = 0; z < cells.y; ++z) {
      const glm::vec2 a = low + kCell * glm::vec2(x, z), b = a + glm::vec2(0, kCell), c = a + kCell, d = a + glm::vec2(kCell, 0);
      const glm::vec2 middle = a + kCell * 0.5f;
      const engine::Vector3 middle3(middle.x, 0.0f, middle.y);
      if (glm::length(middle3 - path.GetClosestPointOnPath(middle3)) < covered) continue;
      builder.AddQuad({corner(a), corner(b), corner(c), corner(d)}, {uv(a), uv(b), uv(c), uv(d)}, {0, 1, 0},
                      engine::Color::white);
    }
  }
  return builder.Build();
}

engine::Mesh StartLine(const engine::VertexPath& path, const TrackEdges& edges) {
  MeshBuilder builder("start line");
  const engine::PathFrame frame = path.GetFrameAtDistance(0.0f);
  const glm::vec3 back = -frame.forward, ahead = frame.forward;
  builder.AddQuad({frame.Offset(-edges.road, kStartLineHeight) + back, frame.Offset(-edges.road, kStartLineHeight) + ahead,
                   frame.Offset(edges.road, kStartLineHeight) + ahead, frame.Offset(edges.road, kStartLineHeight) + back},
                  {glm::vec2(0, 0), glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0)}, frame.up, engine::Color::white);
  return builder.Build();
}

engine::Mesh Gantry(const engine::VertexPath& path, const TrackEdges& edges, const TrackStyle& style) {
  MeshBuilder builder("gantry");
  const engine::PathFrame frame = path.GetFrameAtDistance(0.0f);
  builder.SetTransform(glm::translate(glm::mat4(1.0f), frame.point) * glm::mat4_cast(frame.rotation));
  const float postX = edges.wallOuter + 0.8f;
  for (const float side : {-1.0f, 1.0f}) {
    builder.AddBox({side * postX, 3.0f + kGroundHeight * 0.5f, 0.0f}, {0.3f, 3.0f - kGroundHeight * 0.5f, 0.3f},
                   Rgb(235, 235, 240));
  }
  builder.AddBox({0.0f, 6.4f, 0.0f}, {postX + 0.3f, 0.7f, 0.25f}, style.wallColor);
  // Chequered squares just proud of the banner's faces on both sides.
  const int squares = 2 * static_cast<int>(postX);
  const float size = 2.0f * postX / static_cast<float>(squares);
  for (int i = 0; i < squares; ++i) {
    for (int row = 0; row < 2; ++row) {
      const engine::Color colour = (i + row) % 2 == 0 ? engine::Color::white : Rgb(30, 32, 40);
      const glm::vec3 centre(-postX + size * (static_cast<float>(i) + 0.5f), 6.15f + 0.5f * row, 0.0f);
      builder.AddBox(centre, {size * 0.5f, 0.25f, 0.27f}, colour);
    }
  }
  return builder.Build();
}

}  // namespace

TrackEdges EdgesFor(float roadWidth) {
  TrackEdges edges;
  edges.road = roadWidth * 0.5f;
  edges.kerb = edges.road + 0.9f;
  edges.wallInner = edges.kerb + 0.6f;
  edges.wallOuter = edges.wallInner + 0.5f;
  // Steering holds a car's middle a quarter unit inside the wall's face: with the ground on
  // under the wall's front half, a car held there is well on it, and where the wall breaks off
  // it rolls on along the same line. Only a shove or a steer further out drops it.
  edges.ground = edges.wallInner + 0.25f;
  edges.clear = edges.wallOuter + 1.5f;
  return edges;
}

std::vector<WallRun> WallRuns(const engine::VertexPath& path, const TrackStyle& style, float side) {
  const float spacing = path.length() / static_cast<float>(RingCount(path));
  const auto onRing = [spacing](float d) { return spacing * std::round(d / spacing); };
  std::vector<std::pair<float, float>> gaps;
  for (const WallGap& gap : style.wallGaps)
    if (gap.side * side > 0.0f) gaps.emplace_back(onRing(gap.from), onRing(gap.to));
  if (gaps.empty()) return {{0.0f, path.length(), true}};
  std::sort(gaps.begin(), gaps.end());
  std::vector<WallRun> runs;
  for (std::size_t i = 0; i < gaps.size(); ++i) {
    const float next = i + 1 < gaps.size() ? gaps[i + 1].first : gaps.front().first + path.length();
    runs.push_back({gaps[i].second, next, false});
  }
  return runs;
}

namespace {

constexpr float kBackdropSpacing = 12.0f; // along the road between trees of the far tree line
constexpr float kBackdropNearest = 26.0f;  // beyond the nearest allowed scenery
constexpr float kBackdropDepth = 34.0f;    // how far out the tree line straggles

// Where scenery is being placed along one track.
class SceneryPlacer {
 public:
  SceneryPlacer(const engine::VertexPath& path, const TrackStyle& style)
      : path_(path),
        edges_(EdgesFor(style.roadWidth)),
        start_(path.GetPointAtDistance(0.0f)),
        leftRuns_(WallRuns(path, style, -1.0f)),
        rightRuns_(WallRuns(path, style, 1.0f)) {}

  // Stands `item` `lateral` beyond the nearest allowed scenery, `along` the road on `side`,
  // unless it would come too near the road, the start or a piece already placed.
  void TryPlace(SceneryPlacement item, float along, float side, float lateral) {
    const engine::PathFrame frame = path_.GetFrameAtDistance(along);
    const float out = edges_.clear + item.radius * 1.2f + lateral;
    if (out - item.radius < edges_.ground + kChannelWidth + 0.5f && BesideGap(along, side, item.radius)) return;
    item.position = frame.Offset(side * out);
    item.position.y = kGroundHeight;
    const float toRoad = glm::length(item.position - path_.GetClosestPointOnPath(item.position));
    if (toRoad < edges_.clear + item.radius || glm::length(item.position - start_) < edges_.clear + 8.0f) return;
    const bool crowded = std::any_of(placed_.begin(), placed_.end(), [&](const SceneryPlacement& other) {
      return glm::length(other.position - item.position) < other.radius + item.radius + 0.5f;
    });
    if (crowded) return;
    // Models that look at the road face their local +x, which the road's right-hand side
    // is for a piece on the left; the rest turn any way.
    if (FacesRoad(item.kind)) {
      item.yawDegrees = glm::degrees(std::atan2(frame.forward.x, frame.forward.z)) + (side > 0.0f ? 180.0f : 0.0f);
    }
    placed_.push_back(item);
  }

  std::vector<SceneryPlacement> Take() { return std::move(placed_); }

 private:
  // Whether the water of a gap lies beside `along`, within `radius` and a little more.
  bool BesideGap(float along, float side, float radius) const {
    const std::vector<WallRun>& runs = side < 0.0f ? leftRuns_ : rightRuns_;
    for (const float d : {along - radius - 1.0f, along, along + radius + 1.0f})
      if (!WallStands(runs, d, path_.length())) return true;
    return false;
  }

  const engine::VertexPath& path_;
  TrackEdges edges_;
  engine::Vector3 start_;
  std::vector<WallRun> leftRuns_, rightRuns_;
  std::vector<SceneryPlacement> placed_;
};

}  // namespace

std::vector<SceneryPlacement> PlaceScenery(const engine::VertexPath& path, const TrackStyle& style) {
  ContentRandom random(style.scenerySeed);
  SceneryPlacer placer(path, style);
  const int attempts = static_cast<int>(path.length() / 2.0f);
  for (int attempt = 0; attempt < attempts; ++attempt) {
    const SceneryPlacement item = DrawScenery(random);
    const float lateral = SceneryDistance(item.kind, random);
    const float side = random.Unit() < 0.5f ? -1.0f : 1.0f;
    placer.TryPlace(item, random.Range(0.0f, path.length()), side, lateral);
  }
  // A straggling line of big trees further out all round, so the view over the walls is
  // never bare grass to the horizon.
  for (float along = 0.0f; along < path.length(); along += kBackdropSpacing) {
    for (const float side : {-1.0f, 1.0f}) {
      const SceneryPlacement tree = DrawBackdropTree(random);
      placer.TryPlace(tree, along + random.Range(0.0f, kBackdropSpacing), side,
                      kBackdropNearest + random.Range(0.0f, kBackdropDepth));
    }
  }
  return placer.Take();
}

TrackMeshes BuildTrackSurfaces(const engine::VertexPath& path, const TrackStyle& style) {
  const TrackEdges edges = EdgesFor(style.roadWidth);
  TrackMeshes meshes;
  meshes.road = RoadMesh(path, edges);
  meshes.kerbs = Kerbs(path, edges);
  meshes.startLine = StartLine(path, edges);
  meshes.ground = Ground(path, edges, style);
  meshes.walls = Walls(path, edges, style);
  meshes.gantry = Gantry(path, edges, style);
  meshes.gaps = Gaps(path, edges, style);
  return meshes;
}

TrackMeshes BuildTrackMeshes(const engine::VertexPath& path, const TrackStyle& style) {
  TrackMeshes meshes = BuildTrackSurfaces(path, style);
  MeshBuilder scenery("scenery");
  for (const SceneryPlacement& item : PlaceScenery(path, style)) AddSceneryModel(scenery, item, style);
  meshes.scenery = scenery.Build();
  return meshes;
}

std::vector<engine::Mesh> BuildSceneryCells(const engine::VertexPath& path, const TrackStyle& style, float cellSize) {
  std::map<std::pair<int, int>, MeshBuilder> cells;
  for (const SceneryPlacement& item : PlaceScenery(path, style)) {
    const std::pair<int, int> cell(static_cast<int>(std::floor(item.position.x / cellSize)),
                                   static_cast<int>(std::floor(item.position.z / cellSize)));
    AddSceneryModel(cells.try_emplace(cell, "scenery").first->second, item, style);
  }
  std::vector<engine::Mesh> meshes;
  meshes.reserve(cells.size());
  for (auto& [cell, builder] : cells) meshes.push_back(builder.Build());
  return meshes;
}

engine::GroundCover TrackGround() {
  // The race's cameras keep within a few metres of the road, far inside this.
  constexpr float kCameraStray = 50.0f;
  return {kGroundHeight - kFieldDrop, kFieldMargin - kCameraStray};
}

}  // namespace scenes
