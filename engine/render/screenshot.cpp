/*
 * Copies the bound framebuffer into memory as RGBA bytes and encodes such bytes as a PNG on disk.
 * ReadPixels yields tightly packed rows, top first, the layout that PixelAt indexes and SavePng
 * expects. SavePng lets stb_image_write push its output through WriteChunk, with a PngFile
 * carrying the first error back; WritePng wraps it and logs the reason.
 */
#include "engine/render/screenshot.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <GLES3/gl3.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "engine/core/log.h"

namespace engine {

Image ReadPixels(int width, int height) {
  Image image{width, height, {}};
  std::size_t rowBytes = static_cast<std::size_t>(width) * 4u;
  image.rgba.resize(rowBytes * static_cast<std::size_t>(height));
  // At an alignment of 8, a row 3 pixels wide would take 16 bytes, not the 12 of rowBytes.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  // GL returns the bottom row first. With 5 rows, 0 swaps with 4 and 1 with 3; the middle one
  // stays.
  for (int row = 0; row < height / 2; ++row) {
    auto top = image.rgba.begin() + static_cast<std::ptrdiff_t>(row * rowBytes);
    auto bottom = image.rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - row) * rowBytes);
    std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(rowBytes), bottom);
  }
  return image;
}

// Red lands in the highest byte, so opaque red reads 0xFF0000FF. Nothing is range-checked: x and y
// must lie inside the image.
std::uint32_t PixelAt(const Image& image, int x, int y) {
  std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)) * 4u;
  const std::uint8_t* pixel = image.rgba.data() + offset;
  return (std::uint32_t{pixel[0]} << 24) | (std::uint32_t{pixel[1]} << 16) |
         (std::uint32_t{pixel[2]} << 8) | std::uint32_t{pixel[3]};
}

namespace {

// Where the encoder's bytes go: the file, remembering the first write that failed so that a
// full disk or a device that takes nothing is reported rather than left as a cut picture.
struct PngFile {
  std::FILE* file = nullptr;
  int error = 0;
};

void WriteChunk(void* context, void* data, int size) {
  auto& out = *static_cast<PngFile*>(context);
  // After one failure later chunks are dropped, which keeps the first reason.
  if (out.error != 0 || size <= 0) return;
  // Cleared so that a short write which sets no errno falls back to EIO, not a stale code.
  errno = 0;
  if (std::fwrite(data, 1, static_cast<std::size_t>(size), out.file) != static_cast<std::size_t>(size))
    out.error = errno != 0 ? errno : EIO;
}

}  // namespace

std::string SavePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  // Checked before fopen, because "wb" would already have emptied an existing file.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u)
    return "pixel data does not match the size";
  PngFile out{std::fopen(path.c_str(), "wb"), 0};
  if (!out.file) return std::string("cannot write the file: ") + std::strerror(errno);
  const bool encoded = stbi_write_png_to_func(WriteChunk, &out, width, height, 4, rgba.data(), width * 4) != 0;
  errno = 0;
  // Buffered bytes may fail only here or in fclose.
  if (std::fflush(out.file) != 0 && out.error == 0) out.error = errno != 0 ? errno : EIO;
  if (std::fclose(out.file) != 0 && out.error == 0) out.error = errno != 0 ? errno : EIO;
  if (!encoded) return "the picture could not be encoded";
  if (out.error != 0) return std::string("cannot write the file: ") + std::strerror(out.error);
  return {};
}

bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba) {
  const std::string problem = SavePng(path, width, height, rgba);
  if (!problem.empty()) Debug::LogError("Screenshot '" + path + "': " + problem);
  return problem.empty();
}

}  // namespace engine
