#include "scenes/race/track_arches.h"

#include <memory>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/scenery_models.h"
#include "scenes/content/track_mesh.h"
#include "scenes/game_layers.h"

namespace scenes {
namespace {

// The posts stand where the start gantry's do, just beyond the walls.
float HalfSpan(const TrackStyle& style) { return EdgesFor(style.roadWidth).wallOuter + 0.8f; }

void AddLook(engine::GameObject* arch, const char* name, MeshBuilder& builder,
             const std::shared_ptr<engine::Material>& material) {
  engine::GameObject* part = engine::GameObject::Create(name, &arch->transform());
  part->SetLayer(arch->layer());
  auto* renderer = part->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::make_shared<engine::Mesh>(builder.Build());
  renderer->material = material;
}

}  // namespace

void BuildArches(const engine::VertexPath& path, const TrackStyle& style, engine::Transform* parent) {
  const float halfSpan = HalfSpan(style);
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitVertexColor);
  material->name = "arches";
  for (const float distance : style.arches) {
    engine::GameObject* arch = engine::GameObject::Create("Arch", parent);
    arch->SetLayer(kHiddenSceneryLayer);
    const engine::PathFrame frame = path.GetFrameAtDistance(distance);
    arch->transform().SetPositionAndRotation(frame.point, frame.rotation);
    // Only the banner: that is what comes between a camera behind and above the car and the
    // car that has just driven under it.
    auto* box = arch->AddComponent<engine::BoxCollider>();
    box->center = {0.0f, 0.5f * (kArchBannerLow + kArchBannerHigh), 0.0f};
    box->size = {2.0f * halfSpan, kArchBannerHigh - kArchBannerLow, 0.3f};
    MeshBuilder posts("arch posts"), banner("arch banner");
    AddArchPosts(posts, halfSpan);
    AddArchBanner(banner, halfSpan, style);
    AddLook(arch, "Posts", posts, material);
    AddLook(arch, "Banner", banner, material);
  }
}

}  // namespace scenes
