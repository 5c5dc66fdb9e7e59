#include "scenes/race/race_track.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/render_settings.h"
#include "game/progression/data.h"
#include "game/race/destination_info.h"
#include "scenes/content/track_look.h"
#include "scenes/content/track_mesh.h"
#include "scenes/game_layers.h"
#include "scenes/race/track_arches.h"

namespace scenes {
namespace {

// The road and the walls are rows of straight boxes: each as long as it can be while the
// road strays no more than a quarter unit from it, so the scene stays light.
constexpr float kPieceStray = 0.25f;
constexpr float kPieceStep = 2.0f;      // units a piece grows by while it still fits
constexpr float kLongestPiece = 120.0f;
constexpr int kStrayChecks = 4;
constexpr float kPieceOverlap = 0.15f;  // neighbouring boxes overlap at least this much each way
constexpr float kRoadThickness = 0.2f;
constexpr float kWallThickness = 0.5f;
constexpr float kFinishDepth = 2.0f;     // deep enough that no car crosses it between two physics steps

// What the track raced last looks like: a restart, or the next race on the same track, only
// makes the objects that draw the shared meshes. One track is kept, not all four: a track's
// meshes take several megabytes, and the old race's objects, the meshes' only other owners,
// are gone by the time the next race is built, so its meshes are freed before the new ones.
const std::vector<TrackPiece>& PiecesOf(const TrackShape& shape, const engine::VertexPath& path) {
  static std::string track;
  static std::vector<TrackPiece> pieces;
  if (track != shape.name) {
    pieces.clear();
    pieces = BuildTrackPieces(path, shape.style);
    track = shape.name;
  }
  return pieces;
}

// The store's road material, so that it re-textures this road with the others.
std::shared_ptr<engine::Material> SharedRoadMaterial() {
  const Data* data = Data::instancce.get();
  if (data && !data->roadList.empty()) return data->roadList.front();
  static const auto fallback = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  return fallback;
}

// How far the line `sideways` off the centre strays from the straight chord between two
// distances, judged at a few points between them.
float Stray(const engine::VertexPath& path, float d0, float d1, float sideways) {
  const glm::vec3 a = path.GetFrameAtDistance(d0).Offset(sideways), b = path.GetFrameAtDistance(d1).Offset(sideways);
  const glm::vec3 along = glm::normalize(b - a);
  float stray = 0.0f;
  for (int i = 1; i < kStrayChecks; ++i) {
    const float d = d0 + (d1 - d0) * static_cast<float>(i) / kStrayChecks;
    const glm::vec3 offset = path.GetFrameAtDistance(d).Offset(sideways) - a;
    stray = std::max(stray, glm::length(offset - along * glm::dot(offset, along)));
  }
  return stray;
}

// Where the piece starting at d0 ends, at `end` at the latest: as far on as the road stays
// within reach of a straight box, so straights take a few long boxes and bends many short ones.
float PieceEnd(const engine::VertexPath& path, float d0, float end, float sideways) {
  float d1 = std::min(d0 + kPieceStep, end);
  while (d1 < end && d1 - d0 < kLongestPiece && Stray(path, d0, std::min(d1 + kPieceStep, end), sideways) <= kPieceStray)
    d1 = std::min(d1 + kPieceStep, end);
  return d1;
}

// How far past its end a box along the chord must reach so that, where the road turns,
// its side `halfWidth` out meets the next box with no gap between them.
float Reach(const glm::vec3& chord, const glm::vec3& tangent, float halfWidth) {
  const float cosine = glm::clamp(glm::dot(chord, tangent), -1.0f, 1.0f);
  const float sine = std::sqrt(1.0f - cosine * cosine);
  return kPieceOverlap + halfWidth * sine / std::max(cosine, 0.5f);
}

// A box lying along the chord between two distances, `sideways` off the centre line. An
// end that meets the next box reaches past the chord to overlap it; an end where the run
// stops (a wall at a gap) ends right there.
void AddPieceCollider(engine::GameObject* holder, const engine::VertexPath& path, float d0, float d1,
                      float sideways, engine::Vector3 size, float height, bool joinBack, bool joinAhead) {
  const engine::PathFrame a = path.GetFrameAtDistance(d0), b = path.GetFrameAtDistance(d1);
  const glm::vec3 from = a.Offset(sideways, height), to = b.Offset(sideways, height);
  const glm::vec3 along = glm::normalize(to - from);
  const float back = joinBack ? Reach(along, a.forward, 0.5f * size.x) : 0.0f;
  const float ahead = joinAhead ? Reach(along, b.forward, 0.5f * size.x) : 0.0f;
  engine::GameObject* piece = engine::GameObject::Create(holder->name(), &holder->transform());
  piece->SetLayer(holder->layer());
  piece->SetStatic(true);
  piece->transform().SetPositionAndRotation(0.5f * (from + to) + 0.5f * (ahead - back) * along,
                                            engine::LookRotation(along, a.up));
  auto* box = piece->AddComponent<engine::BoxCollider>();
  box->size = {size.x, size.y, glm::length(to - from) + back + ahead};
}

// Boxes along one run, `sideways` off the centre: a closed run joins itself round the loop.
void AddColliders(engine::GameObject* holder, const engine::VertexPath& path, const WallRun& run, float sideways,
                  engine::Vector3 size, float height) {
  for (float d0 = run.from; d0 < run.to;) {
    const float d1 = PieceEnd(path, d0, run.to, sideways);
    AddPieceCollider(holder, path, d0, d1, sideways, size, height, run.closed || d0 > run.from,
                     run.closed || d1 < run.to);
    d0 = d1;
  }
}

// The ground a car stands on, all round: the road, its kerbs and the verge out to the
// ground's edge (EdgesFor). A car shoved past it, into a wall or over a gap's water, falls.
void AddGroundColliders(engine::GameObject* road, const engine::VertexPath& path, const TrackStyle& style) {
  const TrackEdges edges = EdgesFor(style.roadWidth);
  AddColliders(road, path, {0.0f, path.length(), true}, 0.0f, {2.0f * edges.ground, kRoadThickness, 0.0f},
               -0.5f * kRoadThickness);
}

void AddWallColliders(engine::GameObject* walls, const engine::VertexPath& path, const TrackStyle& style) {
  const TrackEdges edges = EdgesFor(style.roadWidth);
  for (const float side : {-1.0f, 1.0f})
    for (const WallRun& run : WallRuns(path, style, side))
      AddColliders(walls, path, run, side * 0.5f * (edges.wallInner + edges.wallOuter),
                   {kWallThickness, kWallHeight, 0.0f}, 0.5f * kWallHeight);
}

void BuildFinishLine(const engine::VertexPath& path, float roadWidth) {
  engine::GameObject* line = engine::GameObject::Create("Destination");
  const engine::PathFrame start = path.GetFrameAtDistance(0.0f);
  line->transform().SetPositionAndRotation(start.point, start.rotation);
  // Clear of the road below and the walls beside, so that only cars ever touch it; the
  // boxes it counts ride on the centre line, whatever lane their car is in.
  auto* trigger = line->AddComponent<engine::BoxCollider>();
  trigger->isTrigger = true;
  trigger->center = {0.0f, 1.2f, 0.0f};
  trigger->size = {roadWidth, 2.0f, kFinishDepth};
  line->AddComponent<DestinationInfo>();
}

}  // namespace

RaceTrack BuildRaceTrack(const TrackShape& shape) {
  engine::GameObject* trackObject = engine::GameObject::Create("Track");
  auto* path = trackObject->AddComponent<engine::PathComponent>();
  path->path().SetAnchors(shape.anchors);
  const engine::VertexPath& vertices = path->vertexPath();
  engine::RenderSettings::Current().light = TrackLight(shape.style);
  engine::RenderSettings::Current().ground = TrackGround();

  // The road is drawn with the store's road material, which the store re-textures for every race.
  std::vector<TrackPiece> pieces = PiecesOf(shape, vertices);
  for (TrackPiece& piece : pieces)
    if (piece.name == "Road") piece.material = SharedRoadMaterial();
  for (engine::GameObject* piece : AddTrackObjects(pieces, &trackObject->transform())) {
    if (piece->name() == "Road") {
      piece->SetLayer(kGroundLayer);
      AddGroundColliders(piece, vertices, shape.style);
    } else if (piece->name() == "Walls") {
      piece->SetLayer(kWallLayer);
      AddWallColliders(piece, vertices, shape.style);
    }
  }
  BuildArches(vertices, shape.style, &trackObject->transform());
  BuildFinishLine(vertices, shape.style.roadWidth);
  return {path, vertices.length(), shape.style.roadWidth};
}

}  // namespace scenes
