// An on-screen stick for walking with one thumb: a knob dragged inside a round base. While
// it is held it reports its deflection every frame, moved or not, as a stick held still
// still means "keep walking"; let go, the knob springs back to the middle and it says so.
#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_event.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiJoystick final : public Behaviour<UiJoystick> {
 public:
  float radius = 100.0f;  // how far the knob can go from the middle, layout units
  Handle<UiRect> knob;    // a child anchored at the base's middle, moved with the thumb
  // Each frame while held: the deflection, x right and y up, its length at most 1.
  std::function<void(glm::vec2 deflection)> onMove;
  UiEvent onRelease;

  glm::vec2 deflection() const { return deflection_; }
  bool isHeld() const { return held_; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Update() override;
  void OnDisable() override;

 private:
  void Follow(glm::vec2 screenPoint);
  void Release();

  glm::vec2 deflection_{0.0f};
  bool held_ = false;
};

}  // namespace engine
