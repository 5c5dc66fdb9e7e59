#include "scenes/content/track_look.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "scenes/content/picture.h"
#include "scenes/content/track_mesh.h"

namespace scenes {
namespace {

std::shared_ptr<engine::Material> Textured(const char* name, std::shared_ptr<engine::Texture> texture) {
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitTextured);
  material->name = name;
  material->SetTexture("_MainTex", std::move(texture));
  return material;
}

std::shared_ptr<engine::Material> VertexColoured(const char* name) {
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitVertexColor);
  material->name = name;
  return material;
}

// Cells of the ground each part covers: the static batch's own, so that no part of the
// road is drawn for a cell out of view. The grass is seen from far off and lies flat, so
// it goes in bigger parts that cost fewer draw calls.
constexpr float kPartSize = engine::RenderSystem::kStaticCellSize;
constexpr float kGroundPartSize = 2.0f * kPartSize;

// Sorts the triangles by the cell under their middle. The mesh builder gives each
// triangle its own three corners, which the parts copy as they are.
std::vector<std::shared_ptr<engine::Mesh>> CutIntoParts(const engine::Mesh& mesh, float size) {
  std::map<std::pair<int, int>, std::shared_ptr<engine::Mesh>> parts;
  for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
    glm::vec3 middle(0.0f);
    for (std::size_t k = 0; k < 3; ++k) middle += mesh.positions[mesh.indices[first + k]] / 3.0f;
    const std::pair<int, int> cell(static_cast<int>(std::floor(middle.x / size)), static_cast<int>(std::floor(middle.z / size)));
    std::shared_ptr<engine::Mesh>& part = parts[cell];
    if (!part) {
      part = std::make_shared<engine::Mesh>();
      part->name = mesh.name;
    }
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t from = mesh.indices[first + k];
      part->positions.push_back(mesh.positions[from]);
      part->normals.push_back(mesh.normals[from]);
      part->colors.push_back(mesh.colors[from]);
      part->uvs.push_back(mesh.uvs[from]);
      part->indices.push_back(static_cast<std::uint32_t>(part->positions.size() - 1));
    }
  }
  std::vector<std::shared_ptr<engine::Mesh>> cut;
  for (auto& [cell, part] : parts) {
    // Grown a triangle at a time, each list would keep up to twice the room it needs for
    // as long as the track is raced.
    part->positions.shrink_to_fit();
    part->normals.shrink_to_fit();
    part->colors.shrink_to_fit();
    part->uvs.shrink_to_fit();
    part->indices.shrink_to_fit();
    part->MarkDirty();
    cut.push_back(std::move(part));
  }
  return cut;
}

std::vector<std::shared_ptr<engine::Mesh>> Parts(const engine::Mesh& mesh) { return CutIntoParts(mesh, kPartSize); }

std::vector<std::shared_ptr<engine::Mesh>> SceneryParts(const engine::VertexPath& path, const TrackStyle& style) {
  std::vector<std::shared_ptr<engine::Mesh>> parts;
  for (engine::Mesh& cell : BuildSceneryCells(path, style, kPartSize)) parts.push_back(std::make_shared<engine::Mesh>(std::move(cell)));
  return parts;
}

constexpr engine::TextureOptions kTiled{engine::TextureFilter::Linear, engine::TextureWrap::Repeat, true};

}  // namespace

std::shared_ptr<engine::Texture> RoadTexture(RoadStyle style) { return MakeTexture(RoadImage(style), kTiled); }

std::vector<TrackPiece> BuildTrackPieces(const engine::VertexPath& path, const TrackStyle& style) {
  TrackMeshes meshes = BuildTrackSurfaces(path, style);
  return {
      {"Road", Parts(meshes.road), Textured("road", RoadTexture(style.road))},
      {"Kerbs", Parts(meshes.kerbs), Textured("kerbs", MakeTexture(KerbImage(), kTiled))},
      {"StartLine", Parts(meshes.startLine), Textured("start line", MakeTexture(ChequerImage(), kTiled))},
      {"Ground", CutIntoParts(meshes.ground, kGroundPartSize), Textured("ground", MakeTexture(GrassImage(), kTiled))},
      {"Walls", Parts(meshes.walls), VertexColoured("walls")},
      {"Gantry", Parts(meshes.gantry), VertexColoured("gantry")},
      {"Scenery", SceneryParts(path, style), VertexColoured("scenery")},
      {"Gaps", Parts(meshes.gaps), VertexColoured("gaps")},
  };
}

std::vector<engine::GameObject*> AddTrackObjects(const std::vector<TrackPiece>& pieces, engine::Transform* parent) {
  std::vector<engine::GameObject*> objects;
  for (const TrackPiece& piece : pieces) {
    engine::GameObject* object = engine::GameObject::Create(piece.name, parent);
    for (std::size_t i = 0; i < piece.parts.size(); ++i) {
      engine::GameObject* part = engine::GameObject::Create("Part" + std::to_string(i + 1), &object->transform());
      auto* renderer = part->AddComponent<engine::MeshRenderer>();
      renderer->mesh = piece.parts[i];
      renderer->material = piece.material;
      renderer->isStatic = true;
    }
    objects.push_back(object);
  }
  return objects;
}

engine::LightData TrackLight(const TrackStyle& style) {
  engine::LightData light;
  // High ambient light: cars run every way round the loop, and the tail of the player's
  // car, which the camera sees all race, must stay bright when it faces away from the sun.
  light.direction = glm::normalize(glm::vec3(0.3f, -1.0f, 0.35f));
  light.color = {1.0f, 0.97f, 0.9f};
  light.intensity = 0.62f;
  light.ambient = glm::vec3(0.58f);
  light.fog = true;
  light.fogColor = glm::vec3(style.sky.horizon.r, style.sky.horizon.g, style.sky.horizon.b);
  light.fogStart = 70.0f;
  light.fogEnd = 260.0f;
  return light;
}

}  // namespace scenes
