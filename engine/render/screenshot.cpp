/*
 * Copies pixels of the bound framebuffer into an upright CPU image, packs single pixels of such an
 * image into integers, and encodes raw RGBA bytes as PNG.
 */
#include "engine/render/screenshot.h"

#include <algorithm>

#include <GLES3/gl3.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/log.h"

namespace engine {

Image ReadPixels(int width, int height) {
  Image image{width, height, {}};
  std::size_t rowBytes = static_cast<std::size_t>(width) * 4u;
  image.rgba.resize(rowBytes * static_cast<std::size_t>(height));
  // Rows in the vector have no padding between them.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // OpenGL returns the bottom row first, so rows swap in pairs from the outside in: with height 5,
  // rows 0 and 4 trade places, then 1 and 3, and row 2 stays.
  for (int row = 0; row < height / 2; ++row) {
    auto top = image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
    auto bottom = image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * rowBytes);
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
  }
  return image;
}

std::uint32_t PixelAt(const Image& image, int x, int y) {
  std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)) * 4u;
  const std::uint8_t* pixel = image.rgba.data() + offset;
  // Red lands in the highest byte, so 255, 128, 0, 255 gives 0xFF8000FF.
  return (std::uint32_t{pixel[0]} << 24) | (std::uint32_t{pixel[1]} << 16) |
         (std::uint32_t{pixel[2]} << 8) | std::uint32_t{pixel[3]};
}

bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  // The encoder gets no buffer length, so the span must match exactly: 2 x 3 pixels need 24 bytes.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u) {
    Debug::LogError("Screenshot '" + path + "': pixel data does not match the size");
    return false;
  }
  if (stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) == 0) {
    Debug::LogError("Screenshot '" + path + "': cannot write the file");
    return false;
  }
  return true;
}

}  // namespace engine
