#include "game/feedback/ui_follow.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"

engine::Vector3 UIfollow::ScreenOffset(engine::Vector3 screenPoint, const Content& screen) {
  return {(screenPoint.x - screen.screen_width_half) * screen.screen_width_ratio,
          (screenPoint.y - screen.screen_height_half) * screen.screen_height_ratio, screenPoint.z};
}

bool UIfollow::InSight(engine::Vector3 screenPoint, glm::vec2 screen, float nearPlane, float farthest) {
  // Behind the camera the projected point is mirrored onto the screen: the depth tells.
  if (!(screenPoint.z > nearPlane)) return false;
  if (farthest > 0.0f && screenPoint.z > farthest) return false;
  return screenPoint.x >= 0.0f && screenPoint.x <= screen.x && screenPoint.y >= 0.0f && screenPoint.y <= screen.y;
}

float UIfollow::ScaleAtDepth(float depth, float fullSizeDepth) {
  if (!(fullSizeDepth > 0.0f) || !(depth > fullSizeDepth)) return 1.0f;
  return std::max(0.5f, fullSizeDepth / depth);
}

// Looked up once: a race has a tag over every rival, and the walk up to the canvas would
// otherwise test every component on the way, every frame.
const engine::Canvas* UIfollow::CanvasOf(const engine::UiRect& ui) {
  if (!canvas_) canvas_ = ui.gameObject()->GetComponentInParent<engine::Canvas>();
  return canvas_.get();
}

void UIfollow::LateUpdate() {
  const engine::Camera* camera = m_camera ? m_camera.get() : engine::Camera::main();
  const engine::Transform* target = m_target.get();
  if (!camera || !target) return;
  const engine::Vector3 screenPoint = camera->WorldToScreenPoint(target->position());
  // Measured for the screen of this frame: a window can be resized after the first look.
  const glm::ivec2 screen = engine::Screen::size();
  position_sp = ScreenOffset(screenPoint, Content::Measure(screen));
  if (engine::AlphaGroup* group = visibility.get())
    group->alpha = InSight(screenPoint, glm::vec2(screen), camera->nearClipPlane, hideBeyond) ? 1.0f : 0.0f;
  engine::UiRect* ui = m_ui.get();
  if (!ui) return;
  // The element's layout counts reference pixels of its canvas, not screen pixels. The scale
  // is worked out for this screen too: the canvas learns the screen's size only when drawn.
  const engine::Canvas* canvas = CanvasOf(*ui);
  const float scale = canvas ? engine::CanvasScaleFactor(glm::vec2(screen), canvas->referenceResolution,
                                                         canvas->matchWidthOrHeight, canvas->screenMatchMode)
                             : 1.0f;
  ui->anchoredPosition = {position_sp.x / scale, position_sp.y / scale};
  if (fullSizeDepth > 0.0f) {
    const float size = ScaleAtDepth(screenPoint.z, fullSizeDepth);
    ui->transform().SetLocalScale({size, size, 1.0f});
  }
}
