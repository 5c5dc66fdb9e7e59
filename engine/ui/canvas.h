// The root of an interface tree: lays its children out on a 720 x 1280 portrait reference
// screen and scales that to the real screen, so one layout serves every phone and a window.
#pragma once

#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/core/creation_order.h"
#include "engine/render/enabled_list.h"

namespace engine {

enum class ScreenMatchMode {
  MatchWidthOrHeight,  // blend between fitting the width and the height
  Expand,              // the whole reference screen stays visible (a landscape window)
  Shrink,              // the reference screen covers the whole screen
};

// How many screen pixels one reference pixel covers. `match` blends between fitting the
// width (0) and the height (1) in log space, so 0.5 treats halving and doubling alike.
// A screen with no area (a minimised window) gives 1, never a division by zero.
float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 referenceResolution, float match,
                        ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight);

class Canvas final : public Behaviour<Canvas> {
 public:
  Canvas();
  // A copy is a new canvas: made after its original, and listed once it is enabled.
  Canvas(const Canvas& other);

  // Among canvases of one sort order, the one made later draws on top.
  std::uint64_t creationOrder() const { return creationOrder_.value(); }
  void OnEnable() override;
  void OnDisable() override;
  // Its place in its world's list of enabled canvases, so the interface finds them without
  // searching every object each frame.
  EnabledSlot enabledSlot;

  glm::vec2 referenceResolution{720.0f, 1280.0f};  // the layout's design screen, pixels
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;                 // 0 fits the width, 1 the height
  int sortOrder = 0;                               // higher canvases draw on top

  // The real screen in pixels; the interface systems set it every frame.
  glm::vec2 screenSize() const { return screenSize_; }
  void SetScreenSize(glm::vec2 size) { screenSize_ = size; }
  float scaleFactor() const {
    return CanvasScaleFactor(screenSize_, referenceResolution, matchWidthOrHeight, screenMatchMode);
  }
  // The screen measured in reference pixels: the rect the canvas's children are laid out in.
  glm::vec2 size() const { return screenSize_ / scaleFactor(); }

 private:
  glm::vec2 screenSize_{720.0f, 1280.0f};
  CreationOrder creationOrder_;
};

}  // namespace engine
