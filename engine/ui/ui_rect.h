// The layout of one interface object inside its parent's rect: anchors (fractions of the
// parent rect), a pivot, an offset from the anchors and a size added to the anchors' span.
// Anchoring to an edge keeps a panel on that edge at every screen shape.
//
// Units are reference pixels of the canvas with y up; the object's Transform adds a turn
// about z and a scale about the pivot (its local position is not used: the anchors place it).
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Canvas;

class UiRect final : public Behaviour<UiRect> {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};         // bottom-left anchor, fraction of the parent rect
  glm::vec2 anchorMax{0.5f, 0.5f};         // top-right anchor, fraction of the parent rect
  glm::vec2 pivot{0.5f, 0.5f};             // fraction of this rect that the position names
  glm::vec2 anchoredPosition{0.0f, 0.0f};  // pivot offset from the anchors' reference point
  glm::vec2 sizeDelta{100.0f, 100.0f};     // size beyond the anchors' span

  // Anchors set together, as a scene author picks a preset: both corners the same point
  // gives a fixed size there; 0 and 1 stretch with the parent.
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }

  // The object's placement this frame (walks up to its canvas). Objects outside a canvas
  // are laid out on a 720 x 1280 screen.
  UiFrame ComputeFrame() const;
  // The axis-aligned bounds of the rect on screen: x, y of the bottom-left corner and the
  // width and height, in pixels from the bottom left.
  glm::vec4 GetWorldRect() const;
  // The same bounds with y measured from the top of the screen (the sprite pass's frame).
  glm::vec4 GetScreenRectTopLeft() const;
};

// The frame of a canvas's root: the whole screen.
UiFrame CanvasFrame(const Canvas& canvas);
// The frame of a child laid out by `rect` (null: it fills the parent) inside `parent`.
UiFrame LayoutChild(const UiFrame& parent, const UiRect* rect, const Transform& transform);
// The frame of any object under a canvas; the nearest canvas above it, or none.
UiFrame ComputeUiFrame(const GameObject& object, const Canvas** canvas = nullptr);
// Where a screen point (pixels from the bottom left) lies in an object's rect, in layout
// units from the rect's pivot (a canvas's pivot is its centre): the anchored position that
// puts a child anchored at that pivot under the point. False when the rect is squashed flat.
bool ScreenPointToLocalPointInRectangle(const GameObject& object, glm::vec2 screenPoint, glm::vec2& local);

}  // namespace engine
