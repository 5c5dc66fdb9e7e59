/*
 * Turns an atlas's coverage into a white RGBA texture and redoes the work only when the atlas's
 * size or version differs from last time.
 */
#include "engine/ui/atlas_texture.h"

#include <cstdint>
#include <vector>

#include "engine/ui/font_atlas.h"

namespace engine {
namespace {

std::vector<std::uint8_t> WhiteWithCoverage(const FontAtlas& atlas) {
  std::vector<std::uint8_t> rgba(atlas.coverage().size() * 4, 255);
  // Only each fourth byte changes: texel 2 has its alpha at byte 11.
  for (std::size_t i = 0; i < atlas.coverage().size(); ++i) rgba[i * 4 + 3] = atlas.coverage()[i];
  return rgba;
}

}  // namespace

const std::shared_ptr<Texture>& AtlasTexture::Refresh(const FontAtlas& atlas) {
  // A missing texture counts as resized, so the first call creates one.
  const bool resized = !texture_ || texture_->width() != atlas.width() || texture_->height() != atlas.height();
  if (resized) {
    texture_ = std::make_shared<Texture>(atlas.width(), atlas.height(), WhiteWithCoverage(atlas),
                                         TextureOptions{TextureFilter::Linear, TextureWrap::Clamp, false});
  } else if (version_ != atlas.version()) {
    // Refilling keeps the same Texture object, so those already holding it see the new characters.
    texture_->SetPixels(WhiteWithCoverage(atlas));
  }
  version_ = atlas.version();
  return texture_;
}

}  // namespace engine
