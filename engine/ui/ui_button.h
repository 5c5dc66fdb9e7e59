// A pressable interface element: tints its image by state and fires onClick when a pointer
// goes down and comes up on it while it is interactable; it may also shrink while held, so
// that a finger on it sees the button give, while it still takes the finger over the whole
// of its place at rest.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_image.h"

namespace engine {

class UiButton final : public Behaviour<UiButton> {
 public:
  // Buttons answer while the game is paused: the pause panel's are how it resumes.
  UiButton() { SetRunsWhilePaused(true); }

  glm::vec4 normalColor{1.0f};                        // tint while idle
  glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};  // tint while held down
  glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f}; // tint while not interactable
  bool interactable = true;                           // false ignores presses and clicks
  float pressedScale = 1.0f;                          // size while held down; 1 leaves the scale alone
  Handle<UiImage> targetImage;                        // empty: the image on this object
  UiEvent onClick;

  // Interactable itself and under no group that turns interaction off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  glm::vec4 currentTint() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override { pressed_ = false; }

 private:
  UiImage* Target() const;

  bool pressed_ = false;
};

}  // namespace engine
