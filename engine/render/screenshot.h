// Screenshots: read the bound framebuffer back and write it as a PNG file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct Image {
  int width = 0;                   // pixels
  int height = 0;                  // pixels
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, top row first
};

// Reads width x height pixels from the bottom-left of the bound framebuffer and turns the
// rows over so that the first row is the top of the screen.
Image ReadPixels(int width, int height);

// The pixel at (x, y) from the top-left corner, as four bytes.
std::uint32_t PixelAt(const Image& image, int x, int y);

// Writes an 8-bit RGBA PNG; returns why it could not (a bad size, a folder that takes no
// file, a full disk), or empty once every byte is written and the file closed.
std::string SavePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);

// Writes an 8-bit RGBA PNG; false (and a log line naming the path and the reason) when it cannot.
bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace engine
