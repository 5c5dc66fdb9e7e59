/*
 * Builds each character from segments, arcs and dots and keeps the smallest of their distances,
 * which joins the strokes into one shape whatever their order. GlyphDistance only picks the
 * character's function and passes the point and thickness on. Nothing is stored between calls, so
 * a painter can ask afresh for each pixel.
 */
#include "scenes/content/stroke_glyphs.h"

#include <algorithm>

#include "scenes/content/picture.h"

namespace scenes {
namespace {

using shape::Arc;
using shape::Circle;
using shape::Segment;

float One(glm::vec2 p, float t) {
  return std::min({Segment(p, {0.54f, 0.12f}, {0.54f, 0.88f}, t), Segment(p, {0.54f, 0.12f}, {0.34f, 0.3f}, t),
                   Segment(p, {0.34f, 0.88f}, {0.74f, 0.88f}, t)});
}

float Two(glm::vec2 p, float t) {
  // A bowl over a diagonal down to the flat foot.
  const glm::vec2 centre(0.5f, 0.34f);
  const float radius = 0.22f;
  // The bowl starts at -175 degrees and sweeps 220, so it ends at 45, whose cosine and sine are
  // both 0.7071. Change the sweep and this point together, or the diagonal leaves the bowl.
  const glm::vec2 bowlEnd = centre + radius * glm::vec2(0.7071f, 0.7071f);
  return std::min({Arc(p, centre, radius, -175.0f, 220.0f, t), Segment(p, bowlEnd, {0.27f, 0.88f}, t),
                   Segment(p, {0.27f, 0.88f}, {0.75f, 0.88f}, t)});
}

float Three(glm::vec2 p, float t) {
  // The upper arc ends at (0.5, 0.5) and the lower starts at (0.5, 0.48); the stroke's width
  // closes that gap.
  return std::min(Arc(p, {0.5f, 0.31f}, 0.19f, -160.0f, 250.0f, t), Arc(p, {0.5f, 0.69f}, 0.21f, -90.0f, 250.0f, t));
}

float LetterG(glm::vec2 p, float t) {
  return std::min({Arc(p, {0.5f, 0.5f}, 0.36f, -35.0f, -285.0f, t), Segment(p, {0.54f, 0.56f}, {0.84f, 0.56f}, t),
                   Segment(p, {0.84f, 0.56f}, {0.84f, 0.76f}, t)});
}

float LetterO(glm::vec2 p, float t) { return Arc(p, {0.5f, 0.5f}, 0.36f, 0.0f, 360.0f, t); }

float Question(glm::vec2 p, float t) {
  // The hook ends at 90 degrees, straight down at (0.5, 0.53), where the stem begins.
  return std::min({Arc(p, {0.5f, 0.33f}, 0.2f, -170.0f, 260.0f, t), Segment(p, {0.5f, 0.53f}, {0.5f, 0.63f}, t),
                   Circle(p, {0.5f, 0.84f}, t * 0.62f)});
}

}  // namespace

float GlyphDistance(char glyph, glm::vec2 point, float thickness) {
  switch (glyph) {
    case '1': return One(point, thickness);
    case '2': return Two(point, thickness);
    case '3': return Three(point, thickness);
    case 'G': return LetterG(point, thickness);
    case 'O': return LetterO(point, thickness);
    case '?': return Question(point, thickness);
    default: return 1.0e6f;
  }
}

}  // namespace scenes
