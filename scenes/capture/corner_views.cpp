/*
 * Separates the corner sets from the race by layer and draws their frames as interface bars.
 * PutOnLayer marks a set, BuildCornerCamera films that layer alone, and FrameCorner outlines the
 * same screen rectangle. The layer given to PutOnLayer must be kCaptureLayer for these cameras to
 * see the set.
 */
#include "scenes/capture/corner_views.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "scenes/game_layers.h"

namespace scenes {
namespace {

constexpr float kFrameWidth = 4.0f;  // layout units
constexpr glm::vec4 kFrameColour{1.0f, 1.0f, 1.0f, 0.9f};

// One side of a frame: a bar along the edge of the corner from `from` to `to` (fractions of
// the screen), `thickness` across, pushed outwards by `outwards` so the view keeps its edge.
void Bar(engine::GameObject* canvas, glm::vec2 from, glm::vec2 to, glm::vec2 thickness, glm::vec2 outwards) {
  engine::GameObject* bar = engine::GameObject::Create("Frame", &canvas->transform());
  auto* rect = bar->AddComponent<engine::UiRect>();
  rect->SetAnchors(from, to);
  rect->sizeDelta = thickness;
  rect->anchoredPosition = outwards;
  auto* image = bar->AddComponent<engine::UiImage>();
  image->color = kFrameColour;
  image->raycastTarget = false;
}

}  // namespace

void PutOnLayer(engine::GameObject* object, int layer) {
  object->SetLayer(layer);
  engine::Transform& transform = object->transform();
  // Only children present now are reached, so call this once the set is complete.
  for (size_t i = 0; i < transform.childCount(); ++i) PutOnLayer(transform.GetChild(i)->gameObject(), layer);
}

engine::Camera* BuildCornerCamera(const char* name, glm::vec4 corner, glm::vec4 backdrop) {
  // The race camera must already exist and carry the tag, or its mask stays as it was. Clearing
  // one bit leaves its other layers alone, and doing so again for a second corner changes nothing.
  if (engine::GameObject* eye = engine::GameObject::FindWithTag("MainCamera"))
    if (auto* race = eye->GetComponent<engine::Camera>()) race->cullingMask &= ~(1u << kCaptureLayer);
  auto* camera = engine::GameObject::Create(name)->AddComponent<engine::Camera>();
  camera->rect = corner;
  camera->cullingMask = 1u << kCaptureLayer;
  camera->backgroundColor = backdrop;
  camera->fieldOfView = 38.0f;
  camera->farClipPlane = 80.0f;
  camera->depth = 1.0f;
  return camera;
}

void FrameCorner(engine::GameObject* canvas, glm::vec4 corner) {
  const glm::vec2 low{corner.x, corner.y};
  // The corner holds a size, not a far point: kWalkerCorner runs from (0.02, 0.015) to (0.49,
  // 0.205).
  const glm::vec2 high = low + glm::vec2(corner.z, corner.w);
  const float half = kFrameWidth * 0.5f;
  // Each bar is 8 units longer than its edge, 4 at either end, so that the bars meet and fill the
  // frame's outer corners. The push of 2, half the thickness, sets the inner side on the edge
  // itself.
  Bar(canvas, low, {high.x, low.y}, {2 * kFrameWidth, kFrameWidth}, {0.0f, -half});
  Bar(canvas, {low.x, high.y}, high, {2 * kFrameWidth, kFrameWidth}, {0.0f, half});
  Bar(canvas, low, {low.x, high.y}, {kFrameWidth, 2 * kFrameWidth}, {-half, 0.0f});
  Bar(canvas, {high.x, low.y}, high, {kFrameWidth, 2 * kFrameWidth}, {half, 0.0f});
}

}  // namespace scenes
