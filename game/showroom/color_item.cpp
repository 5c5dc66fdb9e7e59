/*
 * Gives the part's renderer a private material on start, then passes each setter's value to a
 * named shader property of it.
 */
#include "game/showroom/color_item.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

void ColorItem::Start() {
  auto* renderer = GetComponent<engine::MeshRenderer>();
  // Leaves material null, which turns every setter into a no-op; the same holds for calls made
  // before Start.
  if (!renderer || !renderer->material) return;
  // A copy of its own, so that one part's wave values never leak onto the rest.
  material = std::make_shared<engine::Material>(*renderer->material);
  renderer->material = material;
}

void ColorItem::SetStartPoint(const engine::Vector3& point) {
  if (material) material->SetVector("_StartPos", {point, 0.0f});
}

void ColorItem::SetTargetColor(engine::Color color) {
  if (material) material->SetColor("_TargetColor", color.ToVector4());
}

void ColorItem::SetOffset(float offset) {
  if (material) material->SetFloat("_WaveOffset", offset);
}

void ColorItem::SetMainColor(engine::Color color) {
  if (material) material->SetColor("_MainColor", color.ToVector4());
}
