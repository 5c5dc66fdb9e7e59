/*
 * Works out how much of a layout rect a picture covers and which texture coordinates go over it.
 * The rect is first shrunk to the sprite's shape, then a Filled image is cut from one side, so the
 * fill is a share of the fitted width, not of the whole frame. Both steps use uvRect, which
 * SetSprite derives from a pixel rect.
 */
#include "engine/ui/ui_image.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/render/texture.h"

namespace engine {
namespace {

// Shrinks the rect to the sprite's shape, centred, when the sprite has a known shape.
void FitAspect(const Texture* texture, const glm::vec4& uv, ImageQuad& quad) {
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  const float spriteWidth = std::abs(uv.z - uv.x) * static_cast<float>(texture->width());
  const float spriteHeight = std::abs(uv.w - uv.y) * static_cast<float>(texture->height());
  const glm::vec2 size = quad.max - quad.min;
  if (spriteWidth <= 0.0f || spriteHeight <= 0.0f || size.x <= 0.0f || size.y <= 0.0f) return;
  const float spriteAspect = spriteWidth / spriteHeight;
  glm::vec2 fitted = size;
  // A rect wider than the sprite is limited by its height: 200 x 100 with a square sprite becomes
  // 100 x 100.
  if (size.x / size.y > spriteAspect) {
    fitted.x = size.y * spriteAspect;
  } else {
    fitted.y = size.x / spriteAspect;
  }
  const glm::vec2 centre = (quad.min + quad.max) * 0.5f;
  quad.min = centre - fitted * 0.5f;
  quad.max = centre + fitted * 0.5f;
}

}  // namespace

void UiImage::SetSprite(const Texture* sheet, glm::ivec4 pixelRect) {
  texture = sheet;
  if (!sheet || sheet->width() <= 0 || sheet->height() <= 0) {
    uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    return;
  }
  const glm::vec2 sheetSize(static_cast<float>(sheet->width()), static_cast<float>(sheet->height()));
  uvRect = {pixelRect.x / sheetSize.x, pixelRect.y / sheetSize.y, (pixelRect.x + pixelRect.z) / sheetSize.x,
            (pixelRect.y + pixelRect.w) / sheetSize.y};
}

ImageQuad UiImage::ComputeQuad(const UiFrame& frame) const {
  ImageQuad quad{frame.min, frame.max, uvRect};
  if (preserveAspect) FitAspect(texture, uvRect, quad);
  if (type != ImageType::Filled) return quad;
  // NaN and infinity count as 0, since clamping alone need not remove a NaN.
  const float fill = glm::clamp(std::isfinite(fillAmount) ? fillAmount : 0.0f, 0.0f, 1.0f);
  const float width = (quad.max.x - quad.min.x) * fill;
  const float uvWidth = (uvRect.z - uvRect.x) * fill;
  if (fillOrigin == FillOrigin::Left) {
    // Width and u range shrink by the same share, so the picture is cut, not squeezed: 0.25 of a
    // 200 wide quad leaves 50.
    quad.max.x = quad.min.x + width;
    quad.uvRect.z = uvRect.x + uvWidth;
  } else {
    quad.min.x = quad.max.x - width;
    quad.uvRect.x = uvRect.z - uvWidth;
  }
  return quad;
}

}  // namespace engine
