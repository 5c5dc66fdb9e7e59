#include "scenes/content/track_look.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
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

std::shared_ptr<engine::Mesh> Shared(engine::Mesh mesh) { return std::make_shared<engine::Mesh>(std::move(mesh)); }

constexpr engine::TextureOptions kTiled{engine::TextureFilter::Linear, engine::TextureWrap::Repeat, true};

}  // namespace

std::shared_ptr<engine::Texture> RoadTexture(RoadStyle style) { return MakeTexture(RoadImage(style), kTiled); }

std::vector<TrackPiece> BuildTrackPieces(const engine::VertexPath& path, const TrackStyle& style) {
  TrackMeshes meshes = BuildTrackMeshes(path, style);
  return {
      {"Road", Shared(std::move(meshes.road)), Textured("road", RoadTexture(style.road))},
      {"Kerbs", Shared(std::move(meshes.kerbs)), Textured("kerbs", MakeTexture(KerbImage(), kTiled))},
      {"StartLine", Shared(std::move(meshes.startLine)), Textured("start line", MakeTexture(ChequerImage(), kTiled))},
      {"Ground", Shared(std::move(meshes.ground)), Textured("ground", MakeTexture(GrassImage(), kTiled))},
      {"Walls", Shared(std::move(meshes.walls)), VertexColoured("walls")},
      {"Gantry", Shared(std::move(meshes.gantry)), VertexColoured("gantry")},
      {"Scenery", Shared(std::move(meshes.scenery)), VertexColoured("scenery")},
  };
}

std::vector<engine::GameObject*> AddTrackObjects(const std::vector<TrackPiece>& pieces, engine::Transform* parent) {
  std::vector<engine::GameObject*> objects;
  for (const TrackPiece& piece : pieces) {
    engine::GameObject* object = engine::GameObject::Create(piece.name, parent);
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->mesh = piece.mesh;
    renderer->material = piece.material;
    renderer->isStatic = true;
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
