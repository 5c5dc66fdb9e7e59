/*
 * Turns a value, clamped to 0..1 with NaN and infinity as 0, into the fill rect's horizontal
 * anchors.
 */
#include "engine/ui/ui_slider.h"

#include <cmath>

#include <glm/common.hpp>

namespace engine {

void UiSlider::SetValue(float newValue) {
  value = newValue;
  ApplyValue();
}

void UiSlider::ApplyValue() {
  value = std::isfinite(value) ? glm::clamp(value, 0.0f, 1.0f) : 0.0f;
  UiRect* fill = fillRect.get();
  if (!fill) return;
  fill->anchorMin.x = 0.0f;
  fill->anchorMax.x = value;
}

}  // namespace engine
