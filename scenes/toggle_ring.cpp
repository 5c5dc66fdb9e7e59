#include "scenes/toggle_ring.h"

#include <cmath>
#include <string>

#include <glm/trigonometric.hpp>

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"
#include "engine/render/mesh_renderer.h"
#include "game/showroom/ring_mesh.h"
#include "game/showroom/ring_mesh_anim.h"
#include "scenes/content/showroom_decorations.h"
#include "scenes/showroom_interface.h"

namespace scenes {
namespace {

constexpr float kDepth = 2.0f;              // nearer than anything of the studio
constexpr float kHalfReferenceHeight = 640.0f;

}  // namespace

void ToggleRing::LateUpdate() {
  const engine::Camera* eye = camera.get();
  if (!eye) return;
  // Reference pixels to units at the ring's depth: the canvas matches the screen's height,
  // which the camera's vertical field spans.
  const float unit = std::tan(glm::radians(eye->fieldOfView * 0.5f)) * kDepth / kHalfReferenceHeight;
  // Placed again only when the view has opened or closed: a move would refresh its arcs too.
  if (unit == unit_) return;
  unit_ = unit;
  transform().SetLocalPosition({offsetX * unit, (kToggleHeight - kHalfReferenceHeight) * unit, kDepth});
  transform().SetLocalScale(engine::Vector3(unit));
}

void BuildToggleRing(engine::Camera* camera, ButtonAnim* button, float offsetX) {
  engine::GameObject* ring = engine::GameObject::Create(button->gameObject()->name() + "Ring", &camera->transform());
  // Its flat side to the camera, the arcs turning anticlockwise on screen.
  ring->transform().SetLocalRotation(engine::Euler(-90.0f, 0.0f, 0.0f));
  auto* place = ring->AddComponent<ToggleRing>();
  place->camera = camera;
  place->offsetX = offsetX;
  place->LateUpdate();
  auto* sweep = ring->AddComponent<RingMeshAnim>();
  sweep->animAtStart = true;
  sweep->minDuration = 0.2f;
  sweep->maxDuration = 0.35f;
  sweep->minDelay = 0.0f;
  sweep->maxDelay = 0.15f;
  for (float start : {20.0f, 200.0f}) {
    engine::GameObject* arc = engine::GameObject::Create("Arc", &ring->transform());
    arc->transform().SetLocalRotation(engine::Euler(0.0f, -start, 0.0f));
    auto* renderer = arc->AddComponent<engine::MeshRenderer>();
    renderer->material = DecorationLineMaterial();
    renderer->color = {0.92f, 0.94f, 1.0f, 0.9f};
    auto* band = arc->AddComponent<RingMesh>();
    band->segment = 32;
    band->_ringRadius = kToggleRadius + 9.0f;
    band->ringWidth = 5.0f;
    band->_angleEnd = 140.0f;
  }
  button->ringMeshAnim = sweep;
}

}  // namespace scenes
