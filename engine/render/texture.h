// An RGBA8 texture made from pixels the game generates; uploaded on first use. Its pixels
// may also be painted only then, so a picture that is never drawn is never painted.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/gl_object.h"

namespace engine {

enum class TextureFilter { Nearest, Linear };
enum class TextureWrap { Repeat, Clamp };

struct TextureOptions {
  TextureFilter filter = TextureFilter::Linear;  // how texels are sampled
  TextureWrap wrap = TextureWrap::Repeat;        // what lies outside 0..1
  bool mipmaps = false;                          // build a mip chain (for road textures)
};

class Texture {
 public:
  // `rgba` holds width * height * 4 bytes, rows from the top; throws std::invalid_argument
  // when the sizes do not agree.
  Texture(int width, int height, std::vector<std::uint8_t> rgba, TextureOptions options = {});
  // A texture whose pixels `paint` gives the first time it is bound (a hidden panel, or any
  // picture of a run that draws nothing, is never painted); pixels of another size than
  // width * height * 4 are cut or filled out with transparent ones. Throws for a size that
  // is not positive.
  using Painter = std::function<std::vector<std::uint8_t>()>;
  Texture(int width, int height, Painter paint, TextureOptions options = {});
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  const TextureOptions& options() const { return options_; }
  // Empty while they are still to be painted, or after ReleasePixels.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  // Replaces the pixels (same size); the next bind uploads them.
  void SetPixels(std::vector<std::uint8_t> rgba);
  // Lets the pixels go and keeps the size, for a picture that will never be drawn.
  void ReleasePixels();
  // Binds to `unit`, uploading first if needed. Needs a current GL context.
  void Bind(int unit) const;

 private:
  void Upload() const;

  int width_;
  int height_;
  mutable std::vector<std::uint8_t> pixels_;
  mutable Painter paint_;  // set until the pixels are painted
  TextureOptions options_;
  mutable GlObject texture_;
  mutable bool dirty_ = true;
};

}  // namespace engine
