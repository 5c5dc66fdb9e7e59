/*
 * Paints the round portraits of the player and the rivals from plain shapes, with coordinates laid
 * out for a 128-pixel square. A rival's number alone decides its features, through fixed
 * arithmetic rather than random draws, so it gets the same face every time. The painters work in
 * layers from back to front, and each relies on the next ones to cover what should not show. The
 * rivals' count comes from the list of names, so names and faces share one numbering.
 */
#include "scenes/content/portraits.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "scenes/content/picture.h"

namespace scenes {
namespace {

using engine::Color;

// RivalFace casts plain numbers to these three enums, so the counts it passes to pick must follow
// any value added or removed here.
enum class Hair { Short, Spiky, Long, Bun, Curly, Mohawk, Bob, Cap };
enum class Eyes { Round, Happy, Wide, Wink };
enum class Mouth { Smile, Grin, Open, Smirk };

struct Face {
  Color background;
  Color skin;
  Color hair;
  Color shirt;
  Hair hairStyle;
  Eyes eyes;
  Mouth mouth;
  bool glasses;
  bool freckles;
};

constexpr std::array<Color, 6> kSkins = {Rgb(255, 224, 196), Rgb(246, 200, 160), Rgb(222, 170, 124),
                                         Rgb(190, 130, 90),  Rgb(150, 98, 66),   Rgb(110, 72, 50)};
constexpr std::array<Color, 7> kHairs = {Rgb(40, 30, 28),  Rgb(110, 64, 30),  Rgb(240, 196, 90), Rgb(200, 70, 40),
                                         Rgb(60, 90, 200), Rgb(230, 90, 160), Rgb(150, 150, 160)};
constexpr std::array<Color, 8> kBackgrounds = {Rgb(90, 190, 255), Rgb(255, 140, 120), Rgb(140, 220, 130),
                                               Rgb(255, 210, 80), Rgb(190, 140, 255), Rgb(80, 220, 210),
                                               Rgb(255, 160, 210), Rgb(250, 170, 70)};
constexpr std::array<Color, 5> kShirts = {Rgb(230, 60, 70), Rgb(40, 120, 220), Rgb(250, 250, 250), Rgb(40, 170, 90),
                                          Rgb(60, 60, 80)};

// Rival i takes each feature from a list whose length shares no factor with the others'
// steps, so no two of the first dozens of faces agree on everything.
Face RivalFace(int index) {
  // A step that shares no factor with the count visits every entry once in each run of `count`
  // rivals, and index / count moves the next run on by one so it does not repeat the last. For the
  // six skins, rival 1 gets entry 5 and rival 7 gets (35 + 1) % 6 = 0. The index must not be
  // negative; RivalPortrait sees to that.
  const auto pick = [index](int step, int count) { return (index * step + index / count) % count; };
  Face face;
  face.background = kBackgrounds[static_cast<std::size_t>(pick(3, 8))];
  face.skin = kSkins[static_cast<std::size_t>(pick(5, 6))];
  face.hair = kHairs[static_cast<std::size_t>(pick(3, 7))];
  face.shirt = kShirts[static_cast<std::size_t>(pick(2, 5))];
  face.hairStyle = static_cast<Hair>(pick(5, 8));
  face.eyes = static_cast<Eyes>(pick(1, 4));
  face.mouth = static_cast<Mouth>(pick(3, 4));
  // Plain remainders, apart from the lists: rivals 2, 7, 12 and 17 wear glasses, and 1, 5, 9, 13
  // and 17 have freckles, so 17 has both.
  face.glasses = index % 5 == 2;
  face.freckles = index % 4 == 1;
  return face;
}

// The head covers x 34 to 94 and y 26 to 94. Ears, hair, eyes and mouth are placed by their own
// numbers to fit it, so moving the head means moving them too.
constexpr glm::vec2 kHead(64.0f, 60.0f);
constexpr glm::vec2 kHeadRadii(30.0f, 34.0f);

void PaintBackground(Picture& picture, Color colour) {
  // The radius of 62 leaves a two-pixel rim, so the soft edge is not cut by the picture's border,
  // and the corners stay transparent. The colour runs from lighter at the top to darker at the
  // bottom.
  picture.PaintShaded([](glm::vec2 p) { return shape::Circle(p, {64, 64}, 62.0f); },
                      [=](glm::vec2 p) { return Lerp(Scale(colour, 1.15f), Scale(colour, 0.85f), p.y / 128.0f); });
}

// Shoulders and neck, cut off by the disc's edge so nothing pokes out of it.
void PaintBody(Picture& picture, const Face& face) {
  const auto inDisc = [](glm::vec2 p) { return shape::Circle(p, {64, 64}, 62.0f); };
  // The ellipse is centred below the picture, so only its upper part shows as shoulders, from y 94
  // down. The larger of the two distances keeps it inside the disc.
  picture.Paint([=](glm::vec2 p) { return std::max(shape::Ellipse(p, {64, 132}, {46, 38}), inDisc(p)); },
                face.shirt);
  picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {64, 94}, {10, 10}, 4); }, Scale(face.skin, 0.88f));
}

// Hair that belongs behind the head. It must come before PaintHead, which covers the middle and
// leaves only what sticks out: long hair reaches y 104, below the chin at 94, a bob stops at 90,
// and a bun rises above the crown. The other styles have nothing here.
void PaintHairBack(Picture& picture, const Face& face) {
  const Color hair = face.hair;
  switch (face.hairStyle) {
    case Hair::Long:
      picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {64, 70}, {36, 34}, 18); }, Scale(hair, 0.85f));
      break;
    case Hair::Bob:
      picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {64, 62}, {36, 28}, 22); }, Scale(hair, 0.85f));
      break;
    case Hair::Bun:
      picture.Paint([](glm::vec2 p) { return shape::Circle(p, {64, 20}, 14.0f); }, hair);
      break;
    default: break;
  }
}

void PaintHead(Picture& picture, const Face& face) {
  // The ears are centred on the head's left and right edges and painted first, so the head hides
  // their inner halves.
  picture.Paint([](glm::vec2 p) { return shape::Circle(p, {34, 64}, 7.0f); }, Scale(face.skin, 0.92f));
  picture.Paint([](glm::vec2 p) { return shape::Circle(p, {94, 64}, 7.0f); }, Scale(face.skin, 0.92f));
  picture.PaintShaded([](glm::vec2 p) { return shape::Ellipse(p, kHead, kHeadRadii); },
                      [=](glm::vec2 p) { return Lerp(face.skin, Scale(face.skin, 0.9f), (p.y - 26.0f) / 68.0f); });
}

void PaintHairFront(Picture& picture, const Face& face) {
  const Color hair = face.hair;
  // Every style covers the crown; the fringe is what tells them apart.
  const auto crown = [](glm::vec2 p) {
    // Keeps only the part of the ellipse above y 44; without the cut the hair would run down over
    // the eyes.
    return std::max(shape::Ellipse(p, {64, 52}, {33, 30}), p.y - 44.0f);
  };
  switch (face.hairStyle) {
    case Hair::Short:
    case Hair::Long:
    case Hair::Bob:
    case Hair::Bun:
      picture.Paint(crown, hair);
      // Hangs to y 49, five pixels below the crown's straight edge, and only left of the middle,
      // which makes a side parting.
      picture.Paint([](glm::vec2 p) { return shape::Ellipse(p, {50, 40}, {18, 9}); }, hair);
      break;
    case Hair::Spiky: {
      picture.Paint(crown, hair);
      // A zigzag outline from left to right: tips at x 36, 46 and so on to 86, alternating between
      // y 20 and 16, with dips at y 32 between them. The polygon closes itself along y 46, so the
      // base overlaps the crown.
      std::vector<glm::vec2> spikes = {{32, 46}};
      for (int i = 0; i < 6; ++i) {
        const float x = 34.0f + 10.0f * static_cast<float>(i);
        spikes.push_back({x + 2.0f, 20.0f - static_cast<float>(i % 2) * 4.0f});
        spikes.push_back({x + 8.0f, 32.0f});
      }
      spikes.push_back({96, 46});
      picture.Paint([&](glm::vec2 p) { return shape::Polygon(p, spikes); }, hair);
      break;
    }
    case Hair::Curly:
      for (int i = 0; i < 7; ++i) {
        // With y pointing down, angles from 180 to 360 are the upper half. The seven curls go from
        // 200 to 338 degrees, and the fourth, at 269, sits almost exactly on top.
        const float angle = glm::radians(200.0f + 23.0f * static_cast<float>(i));
        const glm::vec2 centre = glm::vec2(64, 50) + glm::vec2(30.0f * std::cos(angle), 26.0f * std::sin(angle));
        picture.Paint([=](glm::vec2 p) { return shape::Circle(p, centre, 11.0f); }, hair);
      }
      picture.Paint([](glm::vec2 p) { return shape::Ellipse(p, {64, 36}, {24, 10}); }, hair);
      break;
    case Hair::Mohawk:
      picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {64, 28}, {7, 16}, 6); }, hair);
      break;
    case Hair::Cap:
      // The cap takes the shirt's colour, not the hair's. Its dome is cut flat at y 42, and the
      // brim reaches past it to the right only, so the cap looks turned to one side.
      picture.Paint([](glm::vec2 p) { return std::max(shape::Ellipse(p, {64, 46}, {32, 24}), p.y - 42.0f); },
                    face.shirt);
      picture.Paint([](glm::vec2 p) { return shape::RoundedBox(p, {76, 42}, {24, 4}, 4); }, Scale(face.shirt, 0.75f));
      picture.Paint([](glm::vec2 p) { return shape::Circle(p, {64, 30}, 5.0f); }, Color::white);
      break;
  }
}

void PaintEyes(Picture& picture, const Face& face) {
  const Color ink = Rgb(40, 30, 40);
  for (const float x : {52.0f, 76.0f}) {
    // A wink closes only the eye on the right of the picture.
    const bool closed = face.eyes == Eyes::Happy || (face.eyes == Eyes::Wink && x > 64.0f);
    if (closed) {
      // From 200 to 340 degrees the arc passes through 270, which is up, so the closed eye curves
      // like a smiling one.
      picture.Paint([=](glm::vec2 p) { return shape::Arc(p, {x, 62}, 5.0f, 200.0f, 140.0f, 2.6f); }, ink);
      continue;
    }
    const float size = face.eyes == Eyes::Wide ? 6.5f : 5.0f;
    picture.Paint([=](glm::vec2 p) { return shape::Ellipse(p, {x, 60}, {size, size + 1.5f}); }, Color::white);
    // The pupil grows with the eye, 3.1 for the normal size and about 4 for wide eyes. The
    // highlight comes last, as it lies partly on the pupil.
    picture.Paint([=](glm::vec2 p) { return shape::Circle(p, {x + 0.5f, 61}, size * 0.62f); }, ink);
    picture.Paint([=](glm::vec2 p) { return shape::Circle(p, {x + 1.8f, 59}, 1.4f); }, Color::white);
  }
  // Outside the loop, so closed eyes get brows as well.
  const Color brow = Scale(face.hair, 0.8f);
  picture.Paint([](glm::vec2 p) { return shape::Segment(p, {46, 50}, {57, 48}, 2.8f); }, brow);
  picture.Paint([](glm::vec2 p) { return shape::Segment(p, {71, 48}, {82, 50}, 2.8f); }, brow);
  if (face.glasses) {
    const Color frame = Rgb(30, 30, 50);
    // A sweep of 360 degrees makes a full ring with an open middle, so the eyes painted before
    // still show through. The bridge joins the rings' inner edges at x 61 and 67.
    picture.Paint([](glm::vec2 p) { return shape::Arc(p, {52, 60}, 9.0f, 0.0f, 360.0f, 2.4f); }, frame);
    picture.Paint([](glm::vec2 p) { return shape::Arc(p, {76, 60}, 9.0f, 0.0f, 360.0f, 2.4f); }, frame);
    picture.Paint([](glm::vec2 p) { return shape::Segment(p, {61, 60}, {67, 60}, 2.4f); }, frame);
  }
}

void PaintMouth(Picture& picture, const Face& face) {
  const Color lips = Rgb(170, 60, 70);
  // The low alpha lets the skin show through as a blush; the freckles follow so that they are not
  // tinted by it.
  picture.Paint([](glm::vec2 p) { return shape::Circle(p, {45, 72}, 5.0f); }, Rgb(255, 120, 120, 0.35f));
  picture.Paint([](glm::vec2 p) { return shape::Circle(p, {83, 72}, 5.0f); }, Rgb(255, 120, 120, 0.35f));
  if (face.freckles) {
    for (const glm::vec2 dot : {glm::vec2(42, 68), glm::vec2(47, 70), glm::vec2(81, 70), glm::vec2(86, 68)}) {
      picture.Paint([=](glm::vec2 p) { return shape::Circle(p, dot, 1.2f); }, Scale(face.skin, 0.7f));
    }
  }
  switch (face.mouth) {
    case Mouth::Smile:
      // From 30 to 150 degrees the arc passes through 90, which is down, so the corners of the
      // mouth turn up.
      picture.Paint([](glm::vec2 p) { return shape::Arc(p, {64, 70}, 9.0f, 30.0f, 120.0f, 3.0f); }, lips);
      break;
    case Mouth::Grin:
      // Cutting the circle at y 73 leaves its lower half as an open mouth. The teeth are a
      // slightly smaller circle held between y 73 and 77, which leaves a dark border round them.
      picture.Paint([](glm::vec2 p) { return std::max(shape::Circle(p, {64, 73}, 10.0f), 73.0f - p.y); },
                    Rgb(120, 30, 50));
      picture.Paint([](glm::vec2 p) {
        return std::max({shape::Circle(p, {64, 73}, 8.5f), 73.0f - p.y, p.y - 77.0f});
      }, Color::white);
      break;
    case Mouth::Open:
      picture.Paint([](glm::vec2 p) { return shape::Ellipse(p, {64, 78}, {6, 5}); }, Rgb(120, 30, 50));
      picture.Paint([](glm::vec2 p) { return shape::Ellipse(p, {64, 81}, {4, 2}); }, Rgb(240, 110, 120));
      break;
    case Mouth::Smirk:
      picture.Paint([](glm::vec2 p) { return shape::Arc(p, {70, 70}, 8.0f, 40.0f, 90.0f, 3.0f); }, lips);
      break;
  }
}

engine::Image PaintFace(const Face& face) {
  Picture picture(kPortraitSize, kPortraitSize);
  PaintBackground(picture, face.background);
  PaintBody(picture, face);
  PaintHairBack(picture, face);
  PaintHead(picture, face);
  PaintHairFront(picture, face);
  PaintEyes(picture, face);
  PaintMouth(picture, face);
  return picture.ToImage();
}

}  // namespace

int RivalCount() { return static_cast<int>(RivalNames().size()); }

engine::Image RivalPortrait(int index) {
  const int count = RivalCount();
  // The remainder of a negative number is negative in C++, so the count is added and the remainder
  // taken again: with 18 rivals, -1 gives 17 and 19 gives 1.
  return PaintFace(RivalFace(((index % count) + count) % count));
}

engine::Image PlayerPortrait() {
  // Values go in the order of Face's fields. Neither hair painter is called for the player, so the
  // hair colour only tints the brows and the style has no effect.
  const Face face{Rgb(255, 200, 40), kSkins[1], Rgb(40, 30, 28), Rgb(230, 50, 60),
                  Hair::Short, Eyes::Round, Mouth::Grin, false, false};
  Picture picture(kPortraitSize, kPortraitSize);
  PaintBackground(picture, face.background);
  PaintBody(picture, face);
  // The helmet shell round the face, with a stripe and the raised visor on top.
  const Color shell = Rgb(235, 40, 55);
  // Painted before the head, so the face covers its middle and the shell remains as a border. The
  // stripe repeats the same ellipse cut to six pixels either side of the centre, so it ends
  // exactly at the shell's edge.
  picture.Paint([](glm::vec2 p) { return shape::Ellipse(p, {64, 58}, {42, 44}); }, shell);
  picture.Paint([](glm::vec2 p) { return std::max(shape::Ellipse(p, {64, 58}, {42, 44}), std::abs(p.x - 64.0f) - 6.0f); },
                Color::white);
  PaintHead(picture, face);
  // Painted after the head, as it lies over the forehead. The cut at y 40 keeps it above the
  // brows, which start near 48.
  picture.Paint([](glm::vec2 p) { return std::max(shape::Ellipse(p, {64, 40}, {34, 20}), p.y - 40.0f); },
                Rgb(60, 70, 90));
  picture.Paint([](glm::vec2 p) { return shape::Ellipse(p, {52, 30}, {10, 4}); }, Rgb(255, 255, 255, 0.5f));
  PaintEyes(picture, face);
  PaintMouth(picture, face);
  return picture.ToImage();
}

const std::vector<std::string>& RivalNames() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. A
  // name's place is also its face's number: adding at the end keeps the existing pairs, while
  // inserting or reordering gives people other faces.
  static const std::vector<std::string> names = {
      "Mia", "Leo",  "Kai",  "Zoe",    "Max",    "Luna",   "Finn",   "Ava",    "Rico",
      "Nina", "Omar", "Ivy", "小明", "阿杰", "美玲", "大伟", "Sofia", "Tomo"};
  return names;
}

}  // namespace scenes
