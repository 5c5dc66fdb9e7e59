// A bar that shows a value from 0 to 1 by stretching its fill rect from the left edge
// (the race's progress bar).
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class UiSlider final : public Behaviour<UiSlider> {
 public:
  float value = 0.0f;       // 0..1; values outside are clamped
  Handle<UiRect> fillRect;  // stretched from the left to `value` of its parent's width

  // Sets the value and moves the fill at once (LateUpdate also follows `value` each frame).
  void SetValue(float newValue);
  void LateUpdate() override { ApplyValue(); }

 private:
  void ApplyValue();
};

}  // namespace engine
