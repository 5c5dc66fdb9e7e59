/*
 * The pointer hooks record whether the button is held, and LateUpdate turns that flag into a tint
 * and a scale. Whether it may be used is asked afresh rather than stored, so a button locked
 * during a press looks disabled, returns to full size and fires no click.
 */
#include "engine/ui/ui_button.h"

#include "engine/core/game_object.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/pointer_event.h"

namespace engine {

bool UiButton::IsInteractable() const {
  return interactable && isActiveAndEnabled() && GroupStateOf(*gameObject()).interactable;
}

glm::vec4 UiButton::currentTint() const {
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

void UiButton::OnPointerDown(const PointerEvent&) { pressed_ = IsInteractable(); }

void UiButton::OnPointerUp(const PointerEvent&) { pressed_ = false; }

// Sliding the finger off the button lets it spring back; sliding back on presses it again.
void UiButton::OnDrag(const PointerEvent& event) {
  pressed_ = IsInteractable() && event.current.get() == gameObject();
}

void UiButton::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick.Invoke();
}

void UiButton::LateUpdate() {
  if (UiImage* image = Target()) image->stateTint = currentTint();
  if (pressedScale == 1.0f) return;
  const float scale = pressed_ && IsInteractable() ? pressedScale : 1.0f;
  transform().SetLocalScale({scale, scale, 1.0f});
  // A pressedScale of 0.8 gives a hit scale of 1.25, which cancels the shrink for touches; a scale
  // of zero is kept out of the division.
  if (UiImage* own = gameObject()->GetComponent<UiImage>()) own->stateHitScale = scale > 0.0f ? 1.0f / scale : 1.0f;
}

UiImage* UiButton::Target() const {
  if (UiImage* image = targetImage.get()) return image;
  return gameObject()->GetComponent<UiImage>();
}

}  // namespace engine
