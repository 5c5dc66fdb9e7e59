// A small painting surface for the game's generated pictures: shapes given as signed
// distances (negative inside), blended with soft edges, then packed into RGBA8 for textures.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/math/types.h"
#include "engine/render/screenshot.h"
#include "engine/render/texture.h"

namespace scenes {

class Picture {
 public:
  Picture(int width, int height, engine::Color fill = engine::Color::clear);

  int width() const { return width_; }
  int height() const { return height_; }
  engine::Color At(int x, int y) const;
  void Set(int x, int y, engine::Color color);
  // Straight-alpha "over": the colour covers what is there by coverage times its alpha.
  void Blend(int x, int y, engine::Color color, float coverage = 1.0f);

  // Paints every pixel whose centre lies inside the shape; a one-pixel soft edge keeps
  // curves smooth. `distance(point)` and `colour(point)` take pixel coordinates.
  template <class Distance, class Shade>
  void PaintShaded(Distance distance, Shade colour) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const glm::vec2 point(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        const float coverage = glm::clamp(0.5f - distance(point), 0.0f, 1.0f);
        if (coverage > 0.0f) Blend(x, y, colour(point), coverage);
      }
    }
  }
  template <class Distance>
  void Paint(Distance distance, engine::Color colour) {
    PaintShaded(distance, [colour](glm::vec2) { return colour; });
  }

  // Rows from the top, four bytes a pixel.
  engine::Image ToImage() const;

 private:
  int width_;
  int height_;
  std::vector<engine::Color> pixels_;
};

// A texture the renderer can share between materials.
std::shared_ptr<engine::Texture> MakeTexture(engine::Image image, engine::TextureOptions options = {});
// A texture of that size painted only when it is first drawn: for pictures that may never be
// (a panel that opens on demand, every picture of a run that draws nothing).
std::shared_ptr<engine::Texture> MakeTextureWhenDrawn(int width, int height, std::function<engine::Image()> paint,
                                                      engine::TextureOptions options = {});

// Colour from 0..255 channels, as colours are usually picked.
constexpr engine::Color Rgb(int r, int g, int b, float a = 1.0f) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
          static_cast<float>(b) / 255.0f, a};
}
engine::Color Scale(engine::Color colour, float factor);  // brighter above 1, darker below

// Signed distances for the shapes the pictures are made of (pixel units, negative inside).
namespace shape {

float Circle(glm::vec2 point, glm::vec2 centre, float radius);
float Ellipse(glm::vec2 point, glm::vec2 centre, glm::vec2 radii);
float RoundedBox(glm::vec2 point, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius);
// A stroke of the given thickness with round ends.
float Segment(glm::vec2 point, glm::vec2 from, glm::vec2 to, float thickness);
// A round-ended stroke along part of a circle; angles in degrees, 0 along +x, 90 down.
float Arc(glm::vec2 point, glm::vec2 centre, float radius, float startDegrees, float sweepDegrees,
          float thickness);
// Any simple polygon, corners in either order.
float Polygon(glm::vec2 point, const std::vector<glm::vec2>& corners);

}  // namespace shape
}  // namespace scenes
