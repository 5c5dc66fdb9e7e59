/*
 * Paints the recording overlays' pictures from distance functions, negative inside a shape, in
 * pixels with y running down from the top. Each picture is layered back to front, so the order of
 * the paint calls decides what covers what. The finished layers are handed back as an image.
 */
#include "scenes/content/capture_pictures.h"

#include <cmath>
#include <functional>

#include "scenes/content/picture.h"

namespace scenes {
namespace {

using Shape = std::function<float(glm::vec2)>;

constexpr engine::Color kFingerSkin = Rgb(255, 212, 170);
constexpr engine::Color kInk = Rgb(74, 42, 32);

// A cartoon part: a dark outline round it, then the skin lit from above. Parts painted later
// draw their outline over earlier ones, which marks where one finger lies on another.
void PaintPart(Picture& picture, const Shape& part, engine::Color fill) {
  // Taking 4.5 off the distance swells the shape by 4.5 pixels all round; the fill painted next
  // covers all but that rim.
  picture.Paint([&](glm::vec2 p) { return part(p) - 4.5f; }, kInk);
  picture.PaintShaded(part, [&](glm::vec2 p) { return Lerp(Scale(fill, 1.06f), Scale(fill, 0.88f), p.y / 224.0f); });
}

}  // namespace

engine::Image FootageFingerImage() {
  Picture picture(static_cast<int>(kFootageFingerSize.x), static_cast<int>(kFootageFingerSize.y));
  PaintPart(picture, [](glm::vec2 p) { return shape::RoundedBox(p, {88, 208}, {46, 14}, 6); }, Rgb(70, 130, 235));
  PaintPart(picture, [](glm::vec2 p) { return shape::RoundedBox(p, {86, 156}, {54, 44}, 28); }, kFingerSkin);
  for (const glm::vec2 knuckle : {glm::vec2(94, 120), glm::vec2(117, 125), glm::vec2(136, 135)})
    PaintPart(picture, [knuckle](glm::vec2 p) { return shape::Circle(p, knuckle, 16); }, kFingerSkin);
  // The finger is 36 wide, so its round end reaches 18 above this point: 26 - 18 = 8, the height
  // of kFootageFingertip.
  const glm::vec2 tip = kFootageFingertip + glm::vec2(0, 18);
  PaintPart(picture, [tip](glm::vec2 p) { return shape::Segment(p, tip, {58, 124}, 36); }, kFingerSkin);
  picture.Paint([tip](glm::vec2 p) { return shape::RoundedBox(p, tip + glm::vec2(0, 2), {9, 10}, 7); },
                Rgb(255, 236, 226));
  // The thumb comes last, so that its outline lies over both palm and index finger.
  PaintPart(picture, [](glm::vec2 p) { return shape::Segment(p, {34, 170}, {58, 136}, 30); }, kFingerSkin);
  return picture.ToImage();
}

engine::Image RippleImage() {
  Picture picture(128, 128);
  // The ring runs from 48 to 60 pixels out, inside the picture's 64; the faint fill stops at 44,
  // leaving a clear gap of 4.
  picture.Paint([](glm::vec2 p) { return std::abs(shape::Circle(p, {64, 64}, 54)) - 6.0f; }, Rgb(255, 255, 255, 0.9f));
  picture.Paint([](glm::vec2 p) { return shape::Circle(p, {64, 64}, 44); }, Rgb(255, 255, 255, 0.25f));
  return picture.ToImage();
}

engine::Image JoystickBaseImage() {
  Picture picture(256, 256);
  picture.Paint([](glm::vec2 p) { return shape::Circle(p, {128, 128}, 124); }, Rgb(255, 255, 255, 0.75f));
  picture.PaintShaded([](glm::vec2 p) { return shape::Circle(p, {128, 128}, 116); },
                      [](glm::vec2 p) { return Lerp(Rgb(40, 50, 80, 0.55f), Rgb(15, 20, 40, 0.65f), p.y / 256.0f); });
  // Starting 12 degrees early and sweeping 24 centres each mark on its direction.
  for (float angle : {0.0f, 90.0f, 180.0f, 270.0f})
    picture.Paint([angle](glm::vec2 p) { return shape::Arc(p, {128, 128}, 98, angle - 12.0f, 24.0f, 6.0f); },
                  Rgb(255, 255, 255, 0.5f));
  return picture.ToImage();
}

engine::Image JoystickKnobImage() {
  Picture picture(128, 128);
  // Centred 8 lower than the knob, so the shadow shows down to y 126, past the knob's own edge at
  // 116.
  picture.Paint([](glm::vec2 p) { return shape::Circle(p, {64, 70}, 56); }, Rgb(0, 0, 0, 0.3f));
  picture.PaintShaded([](glm::vec2 p) { return shape::Circle(p, {64, 62}, 54); },
                      [](glm::vec2 p) { return Lerp(Rgb(255, 255, 255), Rgb(196, 206, 228), p.y / 128.0f); });
  picture.Paint([](glm::vec2 p) { return std::abs(shape::Circle(p, {64, 62}, 54)) - 2.0f; }, Rgb(90, 100, 130));
  return picture.ToImage();
}

}  // namespace scenes
