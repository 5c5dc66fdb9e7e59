// The game's painted pictures. Sections, in order: tiling noise, asphalt, lines, outlined
// glyphs and badges; the road, grass, sky, chequer and kerb; the countdown's numbers and
// "GO"; panels; the interface's icons (finger, coin, rocket, progress bar, prop box, marker).
#include "scenes/content/textures.h"

#include <algorithm>
#include <cmath>

#include "scenes/content/content_random.h"
#include "scenes/content/picture.h"
#include "scenes/content/stroke_glyphs.h"

namespace scenes {
namespace {

using engine::Color;

// Smooth value noise on a lattice of `period` cells across the picture, wrapped at the
// edges so the texture tiles without a seam.
float TilingNoise(float u, float v, int period, std::uint32_t seed) {
  // Scales 0..1 up to lattice cells: with period 6, u = 0.25 gives x = 1.5, halfway between
  // columns 1 and 2.
  const float x = u * static_cast<float>(period), y = v * static_cast<float>(period);
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
  const auto at = [&](int cx, int cy) {
    // Wraps each cell into 0..period-1, so the last column blends into the first and the tile has
    // no seam. With period 6, cell 6 becomes 0; adding the period before the second remainder
    // turns -1 into 5. The period must not be zero.
    return LatticeValue(((cx % period) + period) % period, ((cy % period) + period) % period, seed);
  };
  // Eased weights are flat at both ends of a cell, which hides the lattice lines that plain linear
  // blending would show. A fraction of 0.25 becomes 0.156.
  const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
  const float top = glm::mix(at(x0, y0), at(x0 + 1, y0), sx);
  const float bottom = glm::mix(at(x0, y0 + 1), at(x0 + 1, y0 + 1), sx);
  return glm::mix(top, bottom, sy);
}

// Asphalt: soft blotches, fine grain and the odd bright stone chip.
void PaintAsphalt(Picture& picture, Color base, std::uint32_t seed) {
  // One random stream serves the whole picture in row order, so swapping the loops or adding a
  // draw changes the grain of the pixels after it.
  ContentRandom random(seed);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Samples at pixel centres, so the first and last columns lie half a pixel inside the edges
      // and meet one pixel apart when tiled.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(picture.width());
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(picture.height());
      // Both periods must stay whole numbers for the noise to wrap. The weights add up to 1, so
      // the blend stays within the noise's own range.
      const float blotch = TilingNoise(u, v, 6, seed) * 0.6f + TilingNoise(u, v, 16, seed + 1) * 0.4f;
      float shade = 0.9f + 0.18f * blotch + random.Range(-0.05f, 0.05f);
      if (random.Unit() < 0.012f) shade += 0.25f;
      picture.Set(x, y, Scale(base, shade));
    }
  }
}

// A painted line across u between two fractions, over v from `fromV` to `toV`.
void PaintLine(Picture& picture, float fromU, float toU, float fromV, float toV, Color colour) {
  // Turns fractions into pixels. The left road line, 0.035 to 0.06 of 256, runs from 8.96 to
  // 15.36, so its centre is 12.16 and its half width 3.2.
  const float w = static_cast<float>(picture.width()), h = static_cast<float>(picture.height());
  const glm::vec2 centre((fromU + toU) * 0.5f * w, (fromV + toV) * 0.5f * h);
  const glm::vec2 half((toU - fromU) * 0.5f * w, (toV - fromV) * 0.5f * h);
  picture.Paint([=](glm::vec2 p) { return shape::RoundedBox(p, centre, half, 1.0f); }, colour);
}

// A bold glyph with a dark outline, centred in a square of `size` pixels at `centre`.
void PaintOutlinedGlyph(Picture& picture, char glyph, glm::vec2 centre, float size, Color fill, Color outline) {
  // Fractions of the glyph's square, so strokes keep their proportions at any size: at 168 pixels
  // a stroke is about 32 wide.
  constexpr float kStroke = 0.19f, kOutline = 0.065f;
  const glm::vec2 corner = centre - glm::vec2(size * 0.5f);
  // Maps a pixel into the glyph's unit square, then multiplies the distance by the size to bring
  // it back to pixels, the unit of the other shapes. `extra` widens the whole stroke, so twice
  // kOutline adds one kOutline on each side.
  const auto distance = [=](float extra) {
    return [=](glm::vec2 p) { return GlyphDistance(glyph, (p - corner) / size, kStroke + extra) * size; };
  };
  // Shadow, outline and fill must be painted in this order, as each covers part of the one before.
  // Subtracting from p.y moves the shadow down, because y grows downwards.
  picture.Paint(
      [=](glm::vec2 p) { return distance(kOutline * 2.0f)(p - glm::vec2(0.0f, size * 0.035f)); },
      outline.WithAlpha(0.25f));
  picture.Paint(distance(kOutline * 2.0f), outline);
  picture.PaintShaded(distance(0.0f), [=](glm::vec2 p) {
    const float t = glm::clamp((p.y - corner.y) / size, 0.0f, 1.0f);
    return Lerp(fill, Scale(fill, 0.86f), t);
  });
}

// A glossy badge: soft shadow, white rim, a top-lit disc and a highlight.
void PaintBadge(Picture& picture, glm::vec2 centre, glm::vec2 halfSize, Color colour) {
  // The smaller half size as corner radius makes a square badge a full disc and a wide one a pill
  // with round ends.
  const float corner = std::min(halfSize.x, halfSize.y);
  // Growing the half size and the corner radius together keeps every outline parallel, so the rim
  // is equally wide all the way round.
  const auto badge = [=](float grow) {
    return [=](glm::vec2 p) { return shape::RoundedBox(p, centre, halfSize + glm::vec2(grow), corner + grow); };
  };
  // The shape shrinks by 2 and the distance then loses 3, so the shadow is 1 pixel larger than the
  // badge. Moved 6 down, it shows mainly below; on the countdown badge it ends at 124 + 6 + 113 =
  // 243, inside the 256 rows.
  picture.Paint([=](glm::vec2 p) { return badge(-2.0f)(p - glm::vec2(0.0f, 6.0f)) - 3.0f; }, Rgb(0, 0, 0, 0.28f));
  picture.Paint(badge(0.0f), Color::white);
  // The disc sits 10 pixels inside the white shape, and what stays uncovered is the rim.
  picture.PaintShaded(badge(-10.0f), [=](glm::vec2 p) {
    const float t = glm::clamp((p.y - (centre.y - halfSize.y)) / (2.0f * halfSize.y), 0.0f, 1.0f);
    return Lerp(Scale(colour, 1.25f), Scale(colour, 0.78f), t);
  });
  const glm::vec2 shineCentre = centre - glm::vec2(0.0f, halfSize.y * 0.52f);
  // The highlight widens with the badge: its half width is 112 - 50.4 = 61.6 on the countdown disc
  // and 236 - 46.8 = 189.2 on the "GO" pill.
  const glm::vec2 shineRadii(std::max(halfSize.x - corner * 0.45f, corner * 0.55f), halfSize.y * 0.3f);
  picture.Paint([=](glm::vec2 p) { return shape::Ellipse(p, shineCentre, shineRadii); }, Rgb(255, 255, 255, 0.22f));
}

Color RoadBase(RoadStyle style) {
  switch (style) {
    case RoadStyle::Grey: return Rgb(108, 112, 122);
    case RoadStyle::Dark: return Rgb(64, 66, 76);
    case RoadStyle::Red: return Rgb(150, 82, 76);
  }
  // Reached only by a value outside the enumerators, which gets the grey base.
  return Rgb(108, 112, 122);
}

}  // namespace

// The colours follow SkyPalette's field order: top, horizon, bottom. TrackLight takes its fog
// colour from the horizon of the style's sky, so changing a middle colour here can also change the
// distant haze.
SkyPalette DaySky() { return {Rgb(58, 142, 240), Rgb(178, 226, 255), Rgb(222, 240, 250)}; }
SkyPalette SunsetSky() { return {Rgb(94, 84, 196), Rgb(255, 150, 120), Rgb(255, 206, 140)}; }
SkyPalette TealDuskSky() { return {Rgb(22, 70, 110), Rgb(64, 190, 186), Rgb(170, 236, 214)}; }

engine::Image RoadImage(RoadStyle style) {
  Picture picture(256, 256);
  // The enumerator's value shifts the seed, giving each style its own grain; reordering RoadStyle
  // would change the patterns.
  PaintAsphalt(picture, RoadBase(style), 11u + static_cast<std::uint32_t>(style));
  const Color white = Rgb(245, 245, 240);
  // The edge lines run past both ends of the tile, which keeps their rounded ends out of the
  // picture and the lines unbroken where tiles meet.
  PaintLine(picture, 0.035f, 0.06f, -0.1f, 1.1f, white);
  PaintLine(picture, 0.94f, 0.965f, -0.1f, 1.1f, white);
  const Color dash = style == RoadStyle::Dark ? Rgb(255, 206, 50) : white;
  // The dash fills 0.4 of the tile. At kRoadTextureLength = 12 that is 4.8 units of paint followed
  // by a gap of 7.2.
  PaintLine(picture, 0.49f, 0.51f, 0.1f, 0.5f, dash);
  return picture.ToImage();
}

engine::Image GrassImage() {
  Picture picture(256, 256);
  ContentRandom random(21);
  const Color light = Rgb(112, 200, 72), dark = Rgb(88, 176, 60);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / 256.0f, v = (static_cast<float>(y) + 0.5f) / 256.0f;
      // Two mown bands per tile, softened at their edges.
      const float band = 0.5f + 0.5f * std::sin(v * 6.2831853f * 2.0f);
      // The sine makes two whole turns over v, so the bands also match across the tile's edge. The
      // light band peaks at v = 0.125 and the dark one at 0.375; the smoothstep flattens both and
      // leaves a short blend between.
      Color colour = Lerp(dark, light, glm::smoothstep(0.3f, 0.7f, band));
      const float patch = TilingNoise(u, v, 5, 31) * 0.5f + TilingNoise(u, v, 13, 32) * 0.5f;
      colour = Scale(colour, 0.9f + 0.16f * patch + random.Range(-0.04f, 0.04f));
      if (random.Unit() < 0.02f) colour = Scale(colour, 1.18f);
      picture.Set(x, y, colour);
    }
  }
  return picture.ToImage();
}

engine::Image SkyGradientImage(const SkyPalette& sky) {
  Picture picture(8, 256);
  for (int y = 0; y < 256; ++y) {
    const float t = (static_cast<float>(y) + 0.5f) / 256.0f;
    // Both blends reach the horizon colour at t = 0.62, so no step shows there; rows 0 to 158 take
    // the upper one. The power keeps the top colour longer: halfway to the horizon, at t = 0.31,
    // the mix is about 0.38.
    const Color colour = t < 0.62f ? Lerp(sky.top, sky.horizon, std::pow(t / 0.62f, 1.4f))
                                   : Lerp(sky.horizon, sky.bottom, (t - 0.62f) / 0.38f);
    for (int x = 0; x < 8; ++x) picture.Set(x, y, colour);
  }
  return picture.ToImage();
}

engine::Image ChequerImage() {
  Picture picture(256, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      // Squares are 32 pixels wide. Even counts of 8 columns and 2 rows keep the colours
      // alternating when the tile repeats. Pixel (40, 10) is in column 1, row 0, an odd sum, so it
      // is dark.
      const bool light = ((x / 32) + (y / 32)) % 2 == 0;
      picture.Set(x, y, light ? Rgb(250, 250, 250) : Rgb(30, 32, 40));
    }
  }
  return picture.ToImage();
}

engine::Image KerbImage() {
  Picture picture(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // A slightly darker outer edge gives the raised kerb a rim when seen from the car.
      const float rim = x > 56 ? 0.85f : 1.0f;
      picture.Set(x, y, Scale(y < 32 ? Rgb(228, 40, 44) : Rgb(248, 248, 248), rim));
    }
  }
  return picture.ToImage();
}

engine::Image CountdownImage(int number) {
  Picture picture(256, 256);
  // A number other than 3 or 2 gets the green, while the glyph is clamped separately: 0 shows a
  // green "1" and 5 a green "3".
  const Color colour = number == 3 ? Rgb(255, 72, 84) : number == 2 ? Rgb(255, 176, 32) : Rgb(60, 206, 96);
  // The centre is 4 pixels above the middle, leaving more room below for the shadow.
  PaintBadge(picture, {128.0f, 124.0f}, {112.0f, 112.0f}, colour);
  const char glyph = static_cast<char>('0' + glm::clamp(number, 1, 3));
  PaintOutlinedGlyph(picture, glyph, {128.0f, 122.0f}, 168.0f, Color::white, Scale(colour, 0.45f));
  return picture.ToImage();
}

engine::Image GoImage() {
  Picture picture(512, 256);
  const Color colour = Rgb(40, 200, 120);
  PaintBadge(picture, {256.0f, 124.0f}, {236.0f, 104.0f}, colour);
  const Color outline = Scale(colour, 0.4f);
  // The letters stand 78 pixels either side of the badge's centre at 256. Their 170-pixel squares
  // overlap by 14, so moving one means moving the other to keep the pair centred.
  PaintOutlinedGlyph(picture, 'G', {178.0f, 122.0f}, 170.0f, Color::white, outline);
  PaintOutlinedGlyph(picture, 'O', {334.0f, 122.0f}, 170.0f, Color::white, outline);
  return picture.ToImage();
}

engine::Image PanelImage(Color fill) {
  // The centre, the boxes and the gradient below are written for 128 pixels, so a new
  // kPanelImageSize needs them changed too.
  Picture picture(kPanelImageSize, kPanelImageSize);
  const glm::vec2 centre(64.0f, 64.0f);
  // Moved 3 down, the shadow ends at 64 + 3 + 60 = 127, just inside the picture.
  picture.Paint([=](glm::vec2 p) { return shape::RoundedBox(p, centre + glm::vec2(0, 3), {60, 60}, 26); },
                Rgb(0, 0, 0, 0.22f));
  picture.Paint([=](glm::vec2 p) { return shape::RoundedBox(p, centre, {60, 60}, 26); }, Scale(fill, 0.8f));
  // Both the half size and the corner are 4 less than the rim's, which keeps the darker rim evenly
  // wide round the corners.
  picture.PaintShaded([=](glm::vec2 p) { return shape::RoundedBox(p, centre, {56, 56}, 22); },
                      [=](glm::vec2 p) { return Lerp(Scale(fill, 1.08f), Scale(fill, 0.94f), p.y / 128.0f); });
  return picture.ToImage();
}

// A hand seen from the back pointing up, as on a first-play hint: the index finger stands
// out of a fist, drawn white with a dark edge so it reads over any road or sky.
engine::Image FingerImage() {
  Picture picture(128, 128);
  // The smallest of the three distances joins the parts into one outline, so no edge is drawn
  // between them. Segments take a full width and so grow by 2 * grow, while the box grows by grow
  // on each side.
  const auto hand = [](glm::vec2 p, float grow) {
    const float finger = shape::Segment(p, {48, 20}, {48, 70}, 22 + 2 * grow);
    const float fist = shape::RoundedBox(p, {66, 88}, glm::vec2(30, 30) + grow, 18 + grow);
    const float thumb = shape::Segment(p, {36, 86}, {30, 66}, 18 + 2 * grow);
    return std::min({finger, fist, thumb});
  };
  // Subtracting 3 and 4 from the sample point moves the shadow right and down.
  picture.Paint([&](glm::vec2 p) { return hand(p + glm::vec2(-3, -4), 4); }, Rgb(0, 0, 0, 0.3f));
  picture.Paint([&](glm::vec2 p) { return hand(p, 4); }, Rgb(40, 50, 80));
  picture.PaintShaded([&](glm::vec2 p) { return hand(p, 0); },
                      [](glm::vec2 p) { return Lerp(Rgb(255, 255, 255), Rgb(225, 230, 240), p.y / 128.0f); });
  picture.Paint([](glm::vec2 p) { return shape::Segment(p, {42, 78}, {54, 78}, 2.5f); }, Rgb(180, 185, 200));
  return picture.ToImage();
}

engine::Image CoinIconImage() {
  Picture picture(kCoinIconSize, kCoinIconSize);
  const glm::vec2 centre(32.0f, 32.0f);
  // The darker disc, 2 pixels lower, shows as a thin edge under the coin and ends at 32 + 2 + 29 =
  // 63, inside the 64 rows.
  picture.Paint([=](glm::vec2 p) { return shape::Circle(p, centre + glm::vec2(0, 2), 29.0f); }, Rgb(150, 90, 0));
  picture.Paint([=](glm::vec2 p) { return shape::Circle(p, centre, 29.0f); }, Rgb(232, 150, 20));
  picture.PaintShaded([=](glm::vec2 p) { return shape::Circle(p, centre, 23.0f); },
                      [](glm::vec2 p) { return Lerp(Rgb(255, 226, 90), Rgb(250, 176, 30), p.y / 64.0f); });
  std::vector<glm::vec2> star;
  // Ten corners 36 degrees apart alternate between radius 14 and 6, making a five-pointed star.
  // With y down, -90 degrees points up, so the first corner is (32, 18).
  for (int i = 0; i < 10; ++i) {
    const float angle = glm::radians(-90.0f + 36.0f * static_cast<float>(i));
    const float radius = i % 2 == 0 ? 14.0f : 6.0f;
    star.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
  }
  picture.Paint([&](glm::vec2 p) { return shape::Polygon(p, star); }, Rgb(224, 138, 14));
  picture.Paint([=](glm::vec2 p) { return shape::Ellipse(p, centre + glm::vec2(-9, -12), {6, 3.5f}); },
                Rgb(255, 255, 255, 0.55f));
  return picture.ToImage();
}

engine::Image RocketIconImage() {
  Picture picture(64, 64);
  // Drawn upright, then tilted 45 degrees so it flies towards the top right.
  const glm::vec2 centre(32.0f, 32.0f);
  const float c = std::cos(glm::radians(45.0f)), s = std::sin(glm::radians(45.0f));
  // Turns each picture pixel back into the upright drawing, which makes the drawing itself appear
  // turned to the right. Pixel (52, 12) maps to about (32, 3.7), next to the nose's tip at (32,
  // 4).
  const auto upright = [=](glm::vec2 p) {
    const glm::vec2 d = p - centre;
    return centre + glm::vec2(c * d.x + s * d.y, -s * d.x + c * d.y);
  };
  const auto paint = [&](auto distance, Color colour) {
    picture.Paint([=](glm::vec2 p) { return distance(upright(p)); }, colour);
  };
  // Painted from back to front: the body drawn later spans rows 16 to 44 and hides the top of the
  // flames and the inner edges of the fins.
  paint([](glm::vec2 p) { return shape::Ellipse(p, {32, 49}, {6, 10}); }, Rgb(255, 150, 30));
  paint([](glm::vec2 p) { return shape::Ellipse(p, {32, 48}, {3, 6}); }, Rgb(255, 236, 120));
  paint([](glm::vec2 p) { return shape::Polygon(p, {{24, 30}, {14, 46}, {24, 44}}); }, Rgb(220, 40, 60));
  paint([](glm::vec2 p) { return shape::Polygon(p, {{40, 30}, {50, 46}, {40, 44}}); }, Rgb(220, 40, 60));
  paint([](glm::vec2 p) { return shape::RoundedBox(p, {32, 30}, {8, 14}, 6); }, Rgb(240, 242, 250));
  paint([](glm::vec2 p) { return shape::Polygon(p, {{24, 20}, {32, 4}, {40, 20}}); }, Rgb(230, 50, 70));
  paint([](glm::vec2 p) { return shape::Circle(p, {32, 26}, 4.0f); }, Rgb(60, 150, 230));
  paint([](glm::vec2 p) { return shape::Circle(p, {31, 25}, 1.5f); }, Rgb(255, 255, 255, 0.8f));
  return picture.ToImage();
}

engine::Image ProgressTrackImage() {
  Picture picture(256, 32);
  picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {128, 16}, {126, 14}, 14); }, Rgb(20, 30, 60, 0.6f));
  picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {128, 17}, {122, 10}, 10); }, Rgb(10, 16, 36, 0.5f));
  return picture.ToImage();
}

engine::Image ProgressFillImage() {
  Picture picture(256, 32);
  // The bar spans 4 to 252 by 4 to 28, 2 pixels inside the track's outer shape on every side. The
  // gradient's 4 and 24 are this bar's top and height and must follow it.
  picture.PaintShaded([](glm::vec2 p) { return shape::RoundedBox(p, {128, 16}, {124, 12}, 12); },
                      [](glm::vec2 p) { return Lerp(Rgb(255, 230, 80), Rgb(255, 140, 30), (p.y - 4.0f) / 24.0f); });
  picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {128, 10}, {116, 3}, 3); }, Rgb(255, 255, 255, 0.45f));
  return picture.ToImage();
}

engine::Image PropBoxImage() {
  // Starts filled with orange rather than empty, as the face must cover its whole square; the blue
  // panel spans 14 to 114 and leaves a 14-pixel frame.
  Picture picture(128, 128, Rgb(255, 186, 40));
  // A wooden-looking frame round a bright panel.
  picture.PaintShaded([](glm::vec2 p) { return shape::RoundedBox(p, {64, 64}, {50, 50}, 8); },
                      [](glm::vec2 p) { return Lerp(Rgb(80, 170, 255), Rgb(40, 110, 230), p.y / 128.0f); });
  for (int y = 0; y < 128; ++y) {
    for (int x = 0; x < 128; ++x) {
      // Marks the outermost 4 pixels on each side, 0 to 3 and 124 to 127, as the darker rim of the
      // frame.
      const bool edge = x < 4 || y < 4 || x > 123 || y > 123;
      if (edge) picture.Set(x, y, Rgb(200, 120, 20));
    }
  }
  PaintOutlinedGlyph(picture, '?', {64.0f, 64.0f}, 92.0f, Color::white, Rgb(20, 50, 130));
  return picture.ToImage();
}

engine::Image MarkerArrowImage() {
  Picture picture(64, 40);
  // The dark triangle reaches beyond the gold one on all sides and is painted first, so it remains
  // as an outline.
  picture.Paint([](glm::vec2 p) { return shape::Polygon(p, {{4, 4}, {60, 4}, {32, 38}}); }, Rgb(60, 40, 0, 0.7f));
  picture.Paint([](glm::vec2 p) { return shape::Polygon(p, {{10, 7}, {54, 7}, {32, 33}}); }, Rgb(255, 214, 60));
  return picture.ToImage();
}

}  // namespace scenes
