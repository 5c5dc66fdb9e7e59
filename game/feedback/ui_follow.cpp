#include "game/feedback/ui_follow.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

engine::Vector3 UIfollow::ScreenOffset(engine::Vector3 screenPoint, const Content& screen) {
  return {(screenPoint.x - screen.screen_width_half) * screen.screen_width_ratio,
          (screenPoint.y - screen.screen_height_half) * screen.screen_height_ratio, screenPoint.z};
}

void UIfollow::LateUpdate() {
  const engine::Camera* camera = m_camera ? m_camera.get() : engine::Camera::main();
  const engine::Transform* target = m_target.get();
  if (!camera || !target) return;
  position_sp = ScreenOffset(camera->WorldToScreenPoint(target->position()), Content::Get());
  engine::UiRect* ui = m_ui.get();
  if (!ui) return;
  // The element's layout counts reference pixels of its canvas, not screen pixels.
  const engine::Canvas* canvas = ui->gameObject()->GetComponentInParent<engine::Canvas>();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  ui->anchoredPosition = {position_sp.x / scale, position_sp.y / scale};
}
