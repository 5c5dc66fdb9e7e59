#include "scenes/race/race_track.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "engine/math/rotation.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/progression/data.h"
#include "game/race/destination_info.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/picture.h"
#include "scenes/game_layers.h"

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
constexpr float kWallHeight = 0.9f;
constexpr float kGroundHeight = -0.05f;  // the grass lies just below the road

// Distances from the centre line: a kerb's width of run-off, then the wall.
struct Edges {
  float road;       // half the road width
  float wallInner;  // the wall's face towards the road
  float wallOuter;  // the wall's back
};
Edges EdgesFor(float roadWidth) { return {0.5f * roadWidth, 0.5f * roadWidth + 1.5f, 0.5f * roadWidth + 2.0f}; }

// What a track's look is made of; built once a run per track, as the shapes never change.
struct TrackLook {
  std::shared_ptr<engine::Mesh> road;
  std::shared_ptr<engine::Mesh> walls;
  std::shared_ptr<engine::Mesh> ground;
  std::shared_ptr<engine::Material> wall;
  std::shared_ptr<engine::Material> grass;
};

// A strip along the whole loop between two sideways offsets, u across and v along.
void AddStrip(MeshBuilder& builder, const engine::VertexPath& path, float from, float to, float height) {
  const int pieces = static_cast<int>(std::ceil(path.length() / 2.0f));
  for (int i = 0; i < pieces; ++i) {
    const float d0 = path.length() * static_cast<float>(i) / static_cast<float>(pieces);
    const float d1 = path.length() * static_cast<float>(i + 1) / static_cast<float>(pieces);
    const engine::PathFrame a = path.GetFrameAtDistance(d0), b = path.GetFrameAtDistance(d1);
    const float v0 = d0 / kRoadTextureLength, v1 = d1 / kRoadTextureLength;
    builder.AddQuad({a.Offset(from, height), b.Offset(from, height), b.Offset(to, height), a.Offset(to, height)},
                    {glm::vec2(0, v0), glm::vec2(0, v1), glm::vec2(1, v1), glm::vec2(1, v0)}, a.up,
                    engine::Color::white);
  }
}

std::shared_ptr<engine::Mesh> Built(MeshBuilder& builder) { return std::make_shared<engine::Mesh>(builder.Build()); }

TrackLook MakeLook(const engine::VertexPath& path, const TrackStyle& style) {
  const Edges edges = EdgesFor(style.roadWidth);
  TrackLook look;
  MeshBuilder road("road");
  AddStrip(road, path, -edges.road, edges.road, 0.0f);
  look.road = Built(road);
  MeshBuilder walls("walls");
  for (const float side : {-1.0f, 1.0f}) {
    const float inner = side * edges.wallInner, outer = side * edges.wallOuter;
    AddStrip(walls, path, inner, outer, kWallHeight);
  }
  look.walls = Built(walls);
  MeshBuilder ground("ground");
  AddStrip(ground, path, -edges.wallOuter - 40.0f, edges.wallOuter + 40.0f, kGroundHeight);
  look.ground = Built(ground);
  look.wall = std::make_shared<engine::Material>(engine::ShaderKind::LitVertexColor);
  look.grass = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  look.grass->SetTexture("_MainTex", MakeTexture(GrassImage()));
  return look;
}

const TrackLook& LookOf(const TrackShape& shape, const engine::VertexPath& path) {
  static std::map<std::string, TrackLook> looks;
  auto found = looks.find(shape.name);
  if (found == looks.end()) found = looks.emplace(shape.name, MakeLook(path, shape.style)).first;
  return found->second;
}

// The store's road material, so that it re-textures this road with the others.
std::shared_ptr<engine::Material> RoadMaterial() {
  const Data* data = Data::instancce.get();
  if (data && !data->roadList.empty()) return data->roadList.front();
  static const auto fallback = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  return fallback;
}

void Draw(engine::GameObject* object, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
          engine::Color tint = engine::Color::white) {
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = std::move(material);
  renderer->color = tint.ToVector4();
  renderer->isStatic = true;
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

// Where the piece starting at d0 ends: as far on as the road stays within reach of a
// straight box, so straights take a few long boxes and bends many short ones.
float PieceEnd(const engine::VertexPath& path, float d0, float sideways) {
  float d1 = std::min(d0 + kPieceStep, path.length());
  while (d1 < path.length() && d1 - d0 < kLongestPiece &&
         Stray(path, d0, std::min(d1 + kPieceStep, path.length()), sideways) <= kPieceStray)
    d1 = std::min(d1 + kPieceStep, path.length());
  return d1;
}

// How far past its end a box along the chord must reach so that, where the road turns,
// its side `halfWidth` out meets the next box with no gap between them.
float Reach(const glm::vec3& chord, const glm::vec3& tangent, float halfWidth) {
  const float cosine = glm::clamp(glm::dot(chord, tangent), -1.0f, 1.0f);
  const float sine = std::sqrt(1.0f - cosine * cosine);
  return kPieceOverlap + halfWidth * sine / std::max(cosine, 0.5f);
}

// A box lying along the chord between two distances, `sideways` off the centre line.
void AddPieceCollider(engine::GameObject* holder, const engine::VertexPath& path, float d0, float d1,
                      float sideways, engine::Vector3 size, float height) {
  const engine::PathFrame a = path.GetFrameAtDistance(d0), b = path.GetFrameAtDistance(d1);
  const glm::vec3 from = a.Offset(sideways, height), to = b.Offset(sideways, height);
  const glm::vec3 along = glm::normalize(to - from);
  const float back = Reach(along, a.forward, 0.5f * size.x), ahead = Reach(along, b.forward, 0.5f * size.x);
  engine::GameObject* piece = engine::GameObject::Create(holder->name(), &holder->transform());
  piece->SetLayer(holder->layer());
  piece->transform().SetPositionAndRotation(0.5f * (from + to) + 0.5f * (ahead - back) * along,
                                            engine::LookRotation(along, a.up));
  auto* box = piece->AddComponent<engine::BoxCollider>();
  box->size = {size.x, size.y, glm::length(to - from) + back + ahead};
}

void AddColliders(engine::GameObject* holder, const engine::VertexPath& path, float sideways, engine::Vector3 size,
                  float height) {
  for (float d0 = 0.0f; d0 < path.length();) {
    const float d1 = PieceEnd(path, d0, sideways);
    AddPieceCollider(holder, path, d0, d1, sideways, size, height);
    d0 = d1;
  }
}

engine::GameObject* Child(const char* name, engine::GameObject* parent, int layer = 0) {
  engine::GameObject* child = engine::GameObject::Create(name, &parent->transform());
  child->SetLayer(layer);
  return child;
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
  const TrackLook& look = LookOf(shape, vertices);
  const Edges edges = EdgesFor(shape.style.roadWidth);

  engine::GameObject* road = Child("Road", trackObject, kGroundLayer);
  Draw(road, look.road, RoadMaterial());
  AddColliders(road, vertices, 0.0f, {shape.style.roadWidth, kRoadThickness, 0.0f}, -0.5f * kRoadThickness);

  engine::GameObject* walls = Child("Walls", trackObject, kWallLayer);
  Draw(walls, look.walls, look.wall, shape.style.wallColor);
  for (const float side : {-1.0f, 1.0f})
    AddColliders(walls, vertices, side * 0.5f * (edges.wallInner + edges.wallOuter),
                 {kWallThickness, kWallHeight, 0.0f}, 0.5f * kWallHeight);

  Draw(Child("Grass", trackObject), look.ground, look.grass);
  BuildFinishLine(vertices, shape.style.roadWidth);
  return {path, vertices.length(), shape.style.roadWidth};
}

}  // namespace scenes
