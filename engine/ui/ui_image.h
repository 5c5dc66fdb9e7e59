// A picture on the interface: a texture or a sprite cut from one, tinted, optionally kept
// at its own aspect, optionally filled from one side (progress bars).
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/ui/ui_frame.h"

namespace engine {

class Texture;

enum class ImageType { Simple, Filled };
enum class FillOrigin { Left, Right };

// The part of a rect an image covers, and the texture coordinates over it.
struct ImageQuad {
  glm::vec2 min{0.0f};                       // layout units
  glm::vec2 max{0.0f};                       // layout units
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (top-left), u1, v1 (bottom-right)
};

class UiImage final : public Behaviour<UiImage> {
 public:
  const Texture* texture = nullptr;          // null draws a plain coloured rectangle
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the sprite's part of the texture, top-left origin
  glm::vec4 color{1.0f};                     // tint and alpha
  bool preserveAspect = false;               // fit the sprite inside the rect, centred
  ImageType type = ImageType::Simple;
  float fillAmount = 1.0f;                   // 0..1 of the width shown when Filled
  FillOrigin fillOrigin = FillOrigin::Left;  // the side a Filled image grows from
  bool raycastTarget = true;                 // whether it catches the pointer

  // Set by a button that uses this image to show its state; multiplies `color`.
  glm::vec4 stateTint{1.0f};
  // Set by a button that shrinks while held: how much wider than its rect, about its pivot,
  // the image catches the pointer, so that the button still covers its place at rest and a
  // finger on its edge does not slip off it as it gives.
  float stateHitScale = 1.0f;

  // Uses the pixels `x, y, width, height` (top-left origin) of `sheet` as the sprite.
  void SetSprite(const Texture* sheet, glm::ivec4 pixelRect);
  // What is drawn inside `frame`; empty (max <= min) when nothing shows.
  ImageQuad ComputeQuad(const UiFrame& frame) const;
  glm::vec4 drawColor() const { return color * stateTint; }
};

}  // namespace engine
