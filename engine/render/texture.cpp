/*
 * Holds an image's pixels on the CPU and sends them to GL when the texture is bound. dirty_ starts
 * true, is set again by SetPixels and is cleared at the end of Upload, so Bind uploads only after
 * a change. A painter, if there is one, runs inside that first upload.
 */
#include "engine/render/texture.h"

#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

namespace engine {

namespace {

void CheckSize(int width, int height, std::size_t bytes) {
  // The signs are tested before the casts, which would turn a negative size into a huge one. A 4
  // by 2 image needs 32 bytes.
  if (width <= 0 || height <= 0 ||
      bytes != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    throw std::invalid_argument("Texture: pixel data does not match width * height * 4");
  }
}

}  // namespace

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba, TextureOptions options)
    : width_(width), height_(height), pixels_(std::move(rgba)), options_(options) {
  // Checks the member, since rgba has been moved from by now.
  CheckSize(width_, height_, pixels_.size());
}

Texture::Texture(int width, int height, Painter paint, TextureOptions options)
    : width_(width), height_(height), paint_(std::move(paint)), options_(options) {
  if (width_ <= 0 || height_ <= 0) throw std::invalid_argument("Texture: width and height must be positive");
}

void Texture::SetPixels(std::vector<std::uint8_t> rgba) {
  CheckSize(width_, height_, rgba.size());
  pixels_ = std::move(rgba);
  // A painter still waiting would otherwise replace these pixels at the next upload.
  paint_ = nullptr;
  dirty_ = true;
}

// dirty_ is left alone, so a texture already uploaded still binds with its picture.
void Texture::ReleasePixels() {
  pixels_.clear();
  pixels_.shrink_to_fit();
  paint_ = nullptr;
}

void Texture::Upload() const {
  if (paint_) {
    // paint_ is emptied before the painter runs, so later uploads do not paint again.
    pixels_ = std::exchange(paint_, nullptr)();
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4u, 0);
  }
  if (!texture_) texture_ = MakeGlTexture();
  glBindTexture(GL_TEXTURE_2D, texture_.name());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows arrive top first; texture coordinate v = 0 is therefore the top row of the image.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels_.empty() ? nullptr : pixels_.data());
  bool linear = options_.filter == TextureFilter::Linear;
  GLint magnify = linear ? GL_LINEAR : GL_NEAREST;
  GLint minify = magnify;
  if (options_.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
    // One mip level per pixel (no blend between levels) halves the sampling cost, which
    // matters on phones and in the software renderer; the seam is hard to see on roads.
    minify = linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  }
  GLint wrap = options_.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  dirty_ = false;
}

void Texture::Bind(int unit) const {
  // The unit is chosen first because Upload binds to the active one; it leaves the texture bound
  // there, so the dirty path needs no second bind.
  glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
  if (dirty_) {
    Upload();
    return;
  }
  glBindTexture(GL_TEXTURE_2D, texture_.name());
}

}  // namespace engine
