/*
 * Turns the frame's mouse state into a place for a finger picture and into press and release
 * changes, while the caller keeps the point and the hold flag between frames.
 */
#include "game/capture/finger_pointer.h"

#include "engine/core/game_object.h"
#include "engine/input/input_system.h"
#include "engine/ui/ui_rect.h"

void FollowPointer(engine::Transform* finger, const engine::Canvas* canvas, engine::Vector2& local) {
  if (!finger || !canvas) return;
  const engine::Input& input = engine::CurrentInput();
  // When the conversion fails, the finger stays where it last was.
  if (!engine::ScreenPointToLocalPointInRectangle(*canvas->gameObject(), input.mousePosition(), local)) return;
  // The canvas's local origin is its centre: anchored there, the finger sits on the point.
  if (auto* rect = finger->gameObject()->GetComponent<engine::UiRect>()) {
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->anchoredPosition = local;
  }
  finger->SetLocalPosition({local.x, local.y, 0.0f});
}

HoldChange TrackHold(bool& isHold) {
  const engine::Input& input = engine::CurrentInput();
  // Tests the held state, not the moment of pressing, so a button already down at the first call
  // still gives Pressed.
  if (input.GetMouseButton(0)) {
    if (isHold) return HoldChange::None;
    isHold = true;
    return HoldChange::Pressed;
  }
  if (input.GetMouseButtonUp(0) && isHold) {
    isHold = false;
    return HoldChange::Released;
  }
  return HoldChange::None;
}
