// A texture showing a glyph atlas: white texels whose alpha is the atlas's coverage, so that
// text takes its colour from the tint. It takes the atlas's pixels again when asked after
// the atlas changed.
#pragma once

#include <memory>

#include "engine/render/texture.h"

namespace engine {

class FontAtlas;

class AtlasTexture {
 public:
  // The texture as the atlas is now: made anew when the atlas changed size, refilled when it
  // only gained characters, the same when nothing changed.
  const std::shared_ptr<Texture>& Refresh(const FontAtlas& atlas);
  const std::shared_ptr<Texture>& texture() const { return texture_; }

 private:
  std::shared_ptr<Texture> texture_;
  unsigned version_ = 0;  // the atlas's version the pixels were taken at
};

}  // namespace engine
