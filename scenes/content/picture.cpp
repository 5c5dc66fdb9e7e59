/*
 * Keeps a grid of float colours row by row, blends paint into it and packs the result into bytes
 * for a texture. The functions in shape give a point's signed distance to an outline, which
 * PaintShaded turns into the coverage it hands to Blend. ToImage does the rounding to bytes, so
 * layers build up at float precision. MakeTexture takes finished pixels, while
 * MakeTextureWhenDrawn holds on to the painting function instead.
 */
#include "scenes/content/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace scenes {

Picture::Picture(int width, int height, engine::Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {}

// Neither At, Set nor Blend checks its coordinates: x must lie in 0..width-1 and y in 0..height-1,
// or a wrong pixel or memory outside the grid is touched.
engine::Color Picture::At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }

void Picture::Set(int x, int y, engine::Color color) { pixels_[static_cast<std::size_t>(y * width_ + x)] = color; }

void Picture::Blend(int x, int y, engine::Color color, float coverage) {
  engine::Color& under = pixels_[static_cast<std::size_t>(y * width_ + x)];
  const float a = glm::clamp(color.a * coverage, 0.0f, 1.0f);
  // White at coverage 0.25 over opaque black gives alpha 1 and grey 0.25; over a clear pixel it
  // gives alpha 0.25 and stays full white, because mix divides by the combined alpha.
  const float outAlpha = a + under.a * (1.0f - a);
  // Both layers are fully transparent here, and mix would divide by zero.
  if (outAlpha <= 0.0f) return;
  const auto mix = [&](float top, float bottom) {
    return (top * a + bottom * under.a * (1.0f - a)) / outAlpha;
  };
  // The whole new colour is built before it is assigned, so mix still reads the old channels and
  // alpha.
  under = {mix(color.r, under.r), mix(color.g, under.g), mix(color.b, under.b), outAlpha};
}

engine::Image Picture::ToImage() const {
  engine::Image image;
  image.width = width_;
  image.height = height_;
  image.rgba.reserve(pixels_.size() * 4);
  const auto byte = [](float value) {
    // Rounds to the nearest step, so 0.5 becomes 128; channels brighter than 1 are cut to 255.
    return static_cast<std::uint8_t>(std::lround(glm::clamp(value, 0.0f, 1.0f) * 255.0f));
  };
  for (const engine::Color& c : pixels_) {
    image.rgba.push_back(byte(c.r));
    image.rgba.push_back(byte(c.g));
    image.rgba.push_back(byte(c.b));
    image.rgba.push_back(byte(c.a));
  }
  return image;
}

std::shared_ptr<engine::Texture> MakeTexture(engine::Image image, engine::TextureOptions options) {
  // The pixels move into the texture instead of being copied: a picture is painted to become one.
  auto texture = std::make_shared<engine::Texture>(image.width, image.height, std::move(image.rgba), options);
  const engine::World* world = engine::World::Current();
  // With no current world or no render system the pixels are kept.
  const auto* render = world ? world->GetSystem<engine::RenderSystem>() : nullptr;
  if (render && render->drawsNothing()) texture->ReleasePixels();
  return texture;
}

// The texture keeps the painter, so whatever it captures must stay valid until it runs. Just the
// bytes of its image are passed on, so that image must match the width and height given here.
std::shared_ptr<engine::Texture> MakeTextureWhenDrawn(int width, int height, std::function<engine::Image()> paint,
                                                      engine::TextureOptions options) {
  return std::make_shared<engine::Texture>(
      width, height, [paint = std::move(paint)] { return paint().rgba; }, options);
}

engine::Color Scale(engine::Color colour, float factor) {
  // Channels are capped one by one, so a bright colour shifts in hue once one of them reaches 1;
  // alpha is left alone.
  return {std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f),
          std::min(colour.b * factor, 1.0f), colour.a};
}

namespace shape {

float Circle(glm::vec2 point, glm::vec2 centre, float radius) { return glm::length(point - centre) - radius; }

float Ellipse(glm::vec2 point, glm::vec2 centre, glm::vec2 radii) {
  // Scaling the circle's distance by the smaller radius is close enough for soft edges.
  const glm::vec2 local = (point - centre) / radii;
  return (glm::length(local) - 1.0f) * std::min(radii.x, radii.y);
}

float RoundedBox(glm::vec2 point, glm::vec2 centre, glm::vec2 halfSize, float cornerRadius) {
  // Measures from the box shrunk by the corner radius. With half size 10 and radius 2, a point 11
  // to the right of the centre has q = (3, -8), giving 3 + 0 - 2 = 1 outside.
  const glm::vec2 q = glm::abs(point - centre) - halfSize + glm::vec2(cornerRadius);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - cornerRadius;
}

float Segment(glm::vec2 point, glm::vec2 from, glm::vec2 to, float thickness) {
  const glm::vec2 along = to - from;
  const float lengthSquared = glm::dot(along, along);
  // Clamping t to the ends makes the round caps; a stroke of no length uses t = 0 and becomes a
  // dot.
  const float t = lengthSquared > 0.0f ? glm::clamp(glm::dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(point - (from + along * t)) - thickness * 0.5f;
}

float Arc(glm::vec2 point, glm::vec2 centre, float radius, float startDegrees, float sweepDegrees,
          float thickness) {
  const glm::vec2 offset = point - centre;
  const float low = std::min(startDegrees, startDegrees + sweepDegrees);
  const float span = std::abs(sweepDegrees);
  float angle = glm::degrees(std::atan2(offset.y, offset.x)) - low;
  // Wraps the angle into one turn counted from the lower end. Start 30 with sweep -60 gives low
  // -30 and span 60, so a point at -10 degrees becomes 20 and is on the arc, while one at -40
  // becomes 350 and is measured to the end points.
  angle -= 360.0f * std::floor(angle / 360.0f);
  if (angle <= span) return std::abs(glm::length(offset) - radius) - thickness * 0.5f;
  const auto endPoint = [&](float degrees) {
    const float radians = glm::radians(degrees);
    return centre + radius * glm::vec2(std::cos(radians), std::sin(radians));
  };
  const float toEnds = std::min(glm::length(point - endPoint(low)), glm::length(point - endPoint(low + span)));
  return toEnds - thickness * 0.5f;
}

float Polygon(glm::vec2 point, const std::vector<glm::vec2>& corners) {
  float nearest = glm::dot(point - corners[0], point - corners[0]);
  bool inside = false;
  // j trails i and starts at the last corner, which closes the outline. Distances stay squared
  // until the return.
  for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const glm::vec2 edge = corners[j] - corners[i];
    const glm::vec2 toPoint = point - corners[i];
    const glm::vec2 closest = toPoint - edge * glm::clamp(glm::dot(toPoint, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearest = std::min(nearest, glm::dot(closest, closest));
    // Crossing count along +x decides inside or out, whichever way the corners run.
    const bool above = point.y >= corners[i].y, belowNext = point.y < corners[j].y;
    const bool cross = edge.x * toPoint.y > edge.y * toPoint.x;
    // An edge counts when one end is at or above the point's y and the other is not, so a corner
    // shared by two edges is not counted twice and level edges are skipped.
    if ((above && belowNext && cross) || (!above && !belowNext && !cross)) inside = !inside;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace shape
}  // namespace scenes
