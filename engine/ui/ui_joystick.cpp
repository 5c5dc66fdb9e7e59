#include "engine/ui/ui_joystick.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/pointer_event.h"

namespace engine {

void UiJoystick::OnPointerDown(const PointerEvent& event) {
  held_ = true;
  Follow(event.position);
}

void UiJoystick::OnDrag(const PointerEvent& event) {
  if (held_) Follow(event.position);
}

void UiJoystick::OnPointerUp(const PointerEvent&) { Release(); }

void UiJoystick::Update() {
  if (held_ && onMove) onMove(deflection_);
}

// A stick switched off mid-walk lets go, so whatever walks does not walk on by itself.
void UiJoystick::OnDisable() {
  if (held_) Release();
}

void UiJoystick::Follow(glm::vec2 screenPoint) {
  glm::vec2 local;
  if (radius <= 0.0f || !ScreenPointToLocalPointInRectangle(*gameObject(), screenPoint, local)) return;
  const UiRect* base = GetComponent<UiRect>();
  // From the middle of the base, whatever its pivot.
  if (base) local -= (glm::vec2(0.5f) - base->pivot) * base->ComputeFrame().size();
  glm::vec2 reach = local / radius;
  if (glm::length(reach) > 1.0f) reach = glm::normalize(reach);
  deflection_ = reach;
  if (UiRect* thumb = knob.get()) thumb->anchoredPosition = reach * radius;
}

void UiJoystick::Release() {
  held_ = false;
  deflection_ = glm::vec2(0.0f);
  if (UiRect* thumb = knob.get()) thumb->anchoredPosition = glm::vec2(0.0f);
  onRelease.Invoke();
}

}  // namespace engine
