/*
 * Resolves where an interface object lands on screen by climbing to its root canvas and then
 * applying one layout step per level on the way back down. The canvas supplies the first rect and
 * the pixel scale, and LayoutChild turns each parent frame into its child's. The rect queries and
 * the point conversion all start from that chain. No result is kept between calls, so a query
 * follows the current anchors and transforms but costs the whole climb again.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

glm::mat3 Translation(glm::vec2 offset) {
  glm::mat3 m(1.0f);
  m[2] = glm::vec3(offset, 1.0f);
  return m;
}

// The turn about z and the x/y scale that the transform gives the rect about its pivot.
glm::mat3 PivotTurnAndScale(const Transform& transform) {
  // Following the x axis takes the z turn out of a full quaternion: a quarter turn sends (1, 0, 0)
  // to (0, 1, 0), and atan2(1, 0) gives pi/2.
  const glm::vec3 turnedX = transform.localRotation() * glm::vec3(1.0f, 0.0f, 0.0f);
  const float angle = std::atan2(turnedX.y, turnedX.x);
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const glm::vec3 scale = transform.localScale();
  glm::mat3 m(1.0f);
  m[0] = glm::vec3(c * scale.x, s * scale.x, 0.0f);
  m[1] = glm::vec3(-s * scale.y, c * scale.y, 0.0f);
  return m;
}

bool IsRootCanvas(const GameObject& object, const Canvas*& canvas) {
  canvas = object.GetComponent<Canvas>();
  if (!canvas) return false;
  const Transform* parent = object.transform().parent();
  // A canvas nested under another is laid out like an ordinary child, so the screen scale enters
  // the chain once, at the top.
  return !parent || !parent->gameObject()->GetComponentInParent<Canvas>();
}

glm::vec4 FrameRect(const UiFrame& frame) {
  const glm::vec2 corners[4] = {frame.ToScreen(frame.min), frame.ToScreen({frame.max.x, frame.min.y}),
                                frame.ToScreen(frame.max), frame.ToScreen({frame.min.x, frame.max.y})};
  glm::vec2 low = corners[0];
  glm::vec2 high = corners[0];
  for (const glm::vec2& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

UiFrame CanvasFrame(const Canvas& canvas) {
  const float scale = canvas.scaleFactor();
  UiFrame frame;
  frame.min = {0.0f, 0.0f};
  frame.max = canvas.size();
  frame.toScreen = glm::mat3(1.0f);
  frame.toScreen[0][0] = scale;
  frame.toScreen[1][1] = scale;
  return frame;
}

UiFrame LayoutChild(const UiFrame& parent, const UiRect* rect, const Transform& transform) {
  if (!rect) return parent;
  const glm::vec2 parentSize = parent.size();
  const glm::vec2 anchorLow = parent.min + rect->anchorMin * parentSize;
  const glm::vec2 anchorHigh = parent.min + rect->anchorMax * parentSize;
  // Stretch example: a parent 720 wide with anchors 0 and 1, sizeDelta -40, pivot 0.5 and no
  // offset gives size 680 and pivot point 360, so the rect runs from 20 to 700.
  const glm::vec2 size = anchorHigh - anchorLow + rect->sizeDelta;
  const glm::vec2 pivotPoint = anchorLow + (anchorHigh - anchorLow) * rect->pivot + rect->anchoredPosition;
  UiFrame frame;
  frame.min = pivotPoint - rect->pivot * size;
  frame.max = frame.min + size;
  // Applied right to left: the pivot moves to the origin, the rect turns and scales there, it
  // moves back, then the parent's mapping follows. Min and max stay unturned, and children inherit
  // the turn through this matrix.
  frame.toScreen = parent.toScreen * Translation(pivotPoint) * PivotTurnAndScale(transform) * Translation(-pivotPoint);
  return frame;
}

UiFrame ComputeUiFrame(const GameObject& object, const Canvas** canvas) {
  const Canvas* found = nullptr;
  if (IsRootCanvas(object, found)) {
    if (canvas) *canvas = found;
    return CanvasFrame(*found);
  }
  const Transform* parent = object.transform().parent();
  UiFrame parentFrame;
  if (parent) {
    parentFrame = ComputeUiFrame(*parent->gameObject(), canvas);
  } else {
    // Outside any canvas: a reference screen at scale 1.
    if (canvas) *canvas = nullptr;
    parentFrame.max = {720.0f, 1280.0f};
  }
  return LayoutChild(parentFrame, object.GetComponent<UiRect>(), object.transform());
}

UiFrame UiRect::ComputeFrame() const { return ComputeUiFrame(*gameObject()); }

bool ScreenPointToLocalPointInRectangle(const GameObject& object, glm::vec2 screenPoint, glm::vec2& local) {
  const UiFrame frame = ComputeUiFrame(object);
  glm::vec2 point;
  if (!frame.ToLocal(screenPoint, point)) return false;
  const UiRect* rect = object.GetComponent<UiRect>();
  const glm::vec2 pivot = rect ? rect->pivot : glm::vec2(0.5f);
  local = point - (frame.min + pivot * frame.size());
  return true;
}

glm::vec4 UiRect::GetWorldRect() const { return FrameRect(ComputeFrame()); }

glm::vec4 UiRect::GetScreenRectTopLeft() const {
  const Canvas* canvas = nullptr;
  const glm::vec4 bounds = FrameRect(ComputeUiFrame(*gameObject(), &canvas));
  // Must match the height of the fallback screen in ComputeUiFrame, or rects outside a canvas
  // would flip about the wrong line.
  const float screenHeight = canvas ? canvas->screenSize().y : 1280.0f;
  return {bounds.x, screenHeight - bounds.y - bounds.w, bounds.z, bounds.w};
}

}  // namespace engine
