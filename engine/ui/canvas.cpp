/*
 * Works out a canvas's scale from the two screen sizes, and keeps the canvas in its world's
 * enabled list exactly between OnEnable and OnDisable.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine {

float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match, ScreenMatchMode mode) {
  const bool usable = screenSize.x > 0.0f && screenSize.y > 0.0f && referenceResolution.x > 0.0f &&
                      referenceResolution.y > 0.0f && std::isfinite(screenSize.x) && std::isfinite(screenSize.y);
  if (!usable) return 1.0f;
  const float widthLog = std::log2(screenSize.x / referenceResolution.x);
  const float heightLog = std::log2(screenSize.y / referenceResolution.y);
  if (mode == ScreenMatchMode::Expand) return std::exp2(std::min(widthLog, heightLog));
  if (mode == ScreenMatchMode::Shrink) return std::exp2(std::max(widthLog, heightLog));
  const float blend = glm::clamp(match, 0.0f, 1.0f);
  // With a 1440 x 1280 screen and a 720 x 1280 reference the logs are 1 and 0, so a match of 0.5
  // gives 2^0.5, about 1.41; Expand would give 1 and Shrink 2.
  return std::exp2(widthLog + (heightLog - widthLog) * blend);
}

Canvas::Canvas() = default;

// creationOrder_ and enabledSlot are left out on purpose: the copy gets fresh ones instead of
// sharing its original's order or place in the list.
Canvas::Canvas(const Canvas& other)
    : Behaviour<Canvas>(other),
      referenceResolution(other.referenceResolution),
      screenMatchMode(other.screenMatchMode),
      matchWidthOrHeight(other.matchWidthOrHeight),
      sortOrder(other.sortOrder),
      screenSize_(other.screenSize_) {}

void Canvas::OnEnable() { EnabledList<Canvas>::Of(gameObject()->world()).Add(this); }
void Canvas::OnDisable() { EnabledList<Canvas>::Of(gameObject()->world()).Remove(this); }

}  // namespace engine
