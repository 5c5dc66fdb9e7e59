#include "scenes/race/road_targets.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/animation.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/framework/dispatcher.h"
#include "scenes/content/mesh_builder.h"
#include "scenes/content/scenery_models.h"

namespace scenes {
namespace {

// One gem colour a target level: gold, ruby, sapphire.
constexpr std::array<engine::Color, 3> kGemColours = {
    engine::Color{1.0f, 0.78f, 0.15f, 1.0f}, engine::Color{0.9f, 0.15f, 0.25f, 1.0f},
    engine::Color{0.2f, 0.45f, 1.0f, 1.0f}};
// Over the banner, clear of the line from the chase camera down to the car.
constexpr float kGemHeight = kArchBannerHigh + 1.0f;
constexpr float kGemRadius = 0.8f;
constexpr float kGemHalf = 1.0f;
constexpr float kTurnSeconds = 3.0f;  // one slow turn of the gems

// A gem of two cones base to base, upright over the road.
std::shared_ptr<engine::Mesh> GemMesh(engine::Color colour) {
  MeshBuilder gem("road target gem");
  const glm::vec3 up{0.0f, 1.0f, 0.0f};
  gem.AddCone({0.0f, 0.0f, 0.0f}, up, kGemRadius, kGemHalf, 6, colour);
  gem.AddCone({0.0f, 0.0f, 0.0f}, -up, kGemRadius, kGemHalf, 6, colour);
  return std::make_shared<engine::Mesh>(gem.Build());
}

// The gems turn on the spot, so they catch the light as the cars come up to them.
void Turn(engine::GameObject* markers) {
  engine::AnimationClip spin("Spin", kTurnSeconds, engine::WrapMode::Loop);
  spin.SetCurve("", engine::AnimatedProperty::RotationY, engine::AnimationCurve::Linear(0.0f, 0.0f, kTurnSeconds, 360.0f));
  markers->AddComponent<engine::Animation>()->AddClip(std::move(spin));
}

engine::GameObject* BuildTargets(const engine::PathFrame& frame, engine::Transform* parent,
                                 const std::array<std::shared_ptr<engine::Mesh>, 3>& gems,
                                 const std::shared_ptr<engine::Material>& material) {
  engine::GameObject* targets = engine::GameObject::Create("Targets", parent);
  targets->transform().SetPositionAndRotation(frame.point, frame.rotation);
  engine::GameObject* markers = engine::GameObject::Create("Target_Toilet", &targets->transform());
  markers->transform().SetLocalPosition({0.0f, kGemHeight, 0.0f});
  Turn(markers);
  for (size_t i = 0; i < gems.size(); ++i) {
    engine::GameObject* marker = engine::GameObject::Create("Toilet" + std::to_string(i + 1), &markers->transform());
    auto* renderer = marker->AddComponent<engine::MeshRenderer>();
    renderer->mesh = gems[i];
    renderer->material = material;
  }
  // Hidden on the grid: the road shows them when the race starts.
  targets->SetActive(false);
  return targets;
}

}  // namespace

void RoadTargetCue::Awake() {
  Korvane::Dispatcher::Instance().AddListener(Korvane::MessageType::GameStart,
                                              Korvane::EventListenerDelegate(this, &RoadTargetCue::Show));
}

void RoadTargetCue::OnDestroy() {
  Korvane::Dispatcher::Instance().RemoveListener(Korvane::MessageType::GameStart,
                                                 Korvane::EventListenerDelegate(this, &RoadTargetCue::Show));
}

void RoadTargetCue::Show(Korvane::Message&) {
  if (RoadInfo* info = road.get()) info->ShowTarget(markerCount);
}

void BuildRoadTargets(const engine::VertexPath& path, const TrackStyle& style, engine::Transform* parent) {
  engine::GameObject* holder = engine::GameObject::Create("RoadInfo", parent);
  auto* road = holder->AddComponent<RoadInfo>();
  auto material = std::make_shared<engine::Material>(engine::ShaderKind::LitVertexColor);
  material->name = "road targets";
  const std::array<std::shared_ptr<engine::Mesh>, 3> gems = {GemMesh(kGemColours[0]), GemMesh(kGemColours[1]),
                                                             GemMesh(kGemColours[2])};
  for (const float distance : style.arches)
    road->TargetList.emplace_back(BuildTargets(path.GetFrameAtDistance(distance), &holder->transform(), gems, material));
  auto* cue = holder->AddComponent<RoadTargetCue>();
  cue->road = road;
  cue->markerCount = static_cast<int>(gems.size());
}

}  // namespace scenes
