/*
 * Checks how a canvas turns a screen size into a scale, and how anchors, pivot, offset and size
 * become pixel rectangles on it. Each layout test builds a World, hangs rects under a canvas from
 * MakeCanvas and reads the result back through UiRect. Rectangles come as x, y, width and height
 * with y growing upwards, except in the last test, which measures y from the top. The expected
 * numbers rest on a reference size of 720 by 1280.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;
using testing::RectSetup;

struct ScaleCase {
  glm::vec2 screen;
  float match;
  float expected;
  ScreenMatchMode mode = ScreenMatchMode::MatchWidthOrHeight;
};

TEST(CanvasScale, FollowsWidthHeightOrTheirLogBlend) {
  // The two ratios are screen.x / 720 and screen.y / 1280. For 1920x1080 at match 0.5 they are
  // 2.6667 and 0.84375, and the square root of their product is 1.5, where a plain average would
  // give about 1.755. Expand takes the smaller ratio and Shrink the larger. A screen with a zero
  // or negative side gives 1, so a layout never divides by or collapses to nothing.
  const ScaleCase cases[] = {
      {{720, 1280}, 0.0f, 1.0f},           {{1080, 1920}, 0.0f, 1.5f},   {{1080, 2340}, 1.0f, 2340.0f / 1280.0f},
      {{1920, 1080}, 0.5f, 1.5f},          {{1440, 1280}, 0.5f, std::sqrt(2.0f)}, {{0, 0}, 0.5f, 1.0f},
      {{720, 0}, 0.0f, 1.0f},              {{-5, 1280}, 1.0f, 1.0f},
      {{1920, 1080}, 0.0f, 1080.0f / 1280.0f, ScreenMatchMode::Expand},
      {{1080, 2520}, 1.0f, 1.5f, ScreenMatchMode::Expand},
      {{1920, 1080}, 0.0f, 1920.0f / 720.0f, ScreenMatchMode::Shrink},
      {{0, 0}, 0.0f, 1.0f, ScreenMatchMode::Expand},
  };
  for (const ScaleCase& c : cases) {
    const float scale = CanvasScaleFactor(c.screen, {720, 1280}, c.match, c.mode);
    EXPECT_NEAR(scale, c.expected, 1e-5f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
}

struct LayoutCase {
  const char* name;
  glm::vec2 screen;
  float match;
  RectSetup rect;
  glm::vec4 expected;  // x, y from the bottom left, width, height, pixels
};

const RectSetup kCentred{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}};
const RectSetup kTopLeft{{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}};
const RectSetup kTopRight{{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 100}};
const RectSetup kBottomRight{{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {200, 100}};
// Where the anchors differ on an axis, size is added to the span between them: 720 - 20 leaves a
// width of 700. The y anchors agree, so 80 is the height itself.
const RectSetup kBottomStrip{{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-20, 80}};
const RectSetup kStretched{{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}};
const RectSetup kCornerPivot{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 20}, {100, 100}};

TEST(UiRectLayout, AnchorsPivotsAndScreens) {
  // Offsets and sizes are multiplied by the canvas scale. In "bottom right landscape" the scale is
  // 1.5, so the right edge lies at 1920 - 15 = 1905, and a width of 300 puts x at 1605. With no
  // screen the scale is 1 and the centre is the origin, hence -100, -50.
  const LayoutCase cases[] = {
      {"centred", {720, 1280}, 0, kCentred, {260, 590, 200, 100}},
      {"top left", {720, 1280}, 0, kTopLeft, {20, 1200, 100, 50}},
      {"stretched", {720, 1280}, 0, kStretched, {20, 20, 680, 1240}},
      {"bottom strip", {720, 1280}, 0, kBottomStrip, {10, 10, 700, 80}},
      {"corner pivot", {720, 1280}, 0, kCornerPivot, {370, 660, 100, 100}},
      {"top left 1080x1920", {1080, 1920}, 0, kTopLeft, {30, 1800, 150, 75}},
      {"top left 9:19.5", {1080, 2340}, 0, kTopLeft, {30, 2220, 150, 75}},
      {"top right 9:21", {1080, 2520}, 0, kTopRight, {900, 2340, 150, 150}},
      {"stretched 9:21", {1080, 2520}, 0, kStretched, {30, 30, 1020, 2460}},
      {"bottom right landscape", {1920, 1080}, 0.5f, kBottomRight, {1605, 15, 300, 150}},
      {"stretched landscape", {1920, 1080}, 0.5f, kStretched, {30, 30, 1860, 1020}},
      {"centred on no screen", {0, 0}, 0.5f, kCentred, {-100, -50, 200, 100}},
  };
  for (const LayoutCase& c : cases) {
    World world;
    GameObject* canvas = MakeCanvas(world, c.screen, c.match);
    const glm::vec4 rect = MakeRect(world, canvas, "panel", c.rect)->GetComponent<UiRect>()->GetWorldRect();
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(rect[i], c.expected[i], 1e-3f) << c.name << " component " << i;
  }
}

TEST(UiRectLayout, EdgeAnchoredPanelsStayOnScreenAtEveryAspect) {
  for (const glm::vec2 screen : {glm::vec2{720, 1280}, {1080, 1920}, {1080, 2340}, {1080, 2520}}) {
    World world;
    GameObject* canvas = MakeCanvas(world, screen);
    const glm::vec4 top = MakeRect(world, canvas, "top", kTopRight)->GetComponent<UiRect>()->GetWorldRect();
    const glm::vec4 bottom = MakeRect(world, canvas, "bottom", kBottomStrip)->GetComponent<UiRect>()->GetWorldRect();
    EXPECT_LE(top.y + top.w, screen.y);
    EXPECT_LE(top.x + top.z, screen.x);
    EXPECT_GE(bottom.y, 0.0f);
    // MakeCanvas defaults to match 0, so only the width sets the scale: at 1080 wide the margin of
    // 20 becomes 30 pixels at either height.
    EXPECT_NEAR(screen.y - (top.y + top.w), 20.0f * screen.x / 720.0f, 1e-3f) << "margin scales with the canvas";
  }
}

TEST(UiRectLayout, ChildrenFollowTheParentRectAndItsTurnAndScale) {
  World world;
  GameObject* canvas = MakeCanvas(world, {720, 1280});
  GameObject* panel = MakeRect(world, canvas, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
  // Covers the left half of the panel at its full height. The panel spans 160..560 by 540..740, so
  // the child spans 160..360 by 540..740.
  GameObject* child = MakeRect(world, panel, "child", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  const glm::vec4 plain = child->GetComponent<UiRect>()->GetWorldRect();
  EXPECT_NEAR(plain.x, 160.0f, 1e-3f);
  EXPECT_NEAR(plain.z, 200.0f, 1e-3f);

  panel->transform().SetLocalRotation(glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 0, 1)));
  const glm::vec4 turned = child->GetComponent<UiRect>()->GetWorldRect();
  // A quarter turn about the panel's centre (360, 640) lays the left half along the bottom.
  EXPECT_NEAR(turned.x, 260.0f, 1e-3f);
  // From the panel's centre the child reaches x -200..0 and y -100..100. The turn maps that to x
  // -100..100 and y -200..0, which gives the corner 260, 440.
  EXPECT_NEAR(turned.y, 440.0f, 1e-3f);
  EXPECT_NEAR(turned.z, 200.0f, 1e-3f);
  EXPECT_NEAR(turned.w, 200.0f, 1e-3f);

  // The turn is undone first so that the scale is measured alone. Doubling about the centre moves
  // the child's left edge from -200 to -400, and 360 - 400 = -40.
  panel->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  panel->transform().SetLocalScale({2, 2, 1});
  const glm::vec4 scaled = child->GetComponent<UiRect>()->GetWorldRect();
  EXPECT_NEAR(scaled.x, -40.0f, 1e-3f);
  EXPECT_NEAR(scaled.z, 400.0f, 1e-3f);
  EXPECT_NEAR(scaled.w, 400.0f, 1e-3f);
}

TEST(UiRectLayout, TopLeftRectMeasuresFromTheTopOfTheScreen) {
  World world;
  GameObject* canvas = MakeCanvas(world, {1080, 1920});
  const glm::vec4 rect = MakeRect(world, canvas, "badge", kTopLeft)->GetComponent<UiRect>()->GetScreenRectTopLeft();
  EXPECT_NEAR(rect.x, 30.0f, 1e-3f);
  // The offset of -30 at scale 1.5 is 45 pixels below the top edge. The bottom-left form of the
  // same rect has y 1800, and 1920 - 1800 - 75 gives the same 45.
  EXPECT_NEAR(rect.y, 45.0f, 1e-3f);
  EXPECT_NEAR(rect.w, 75.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
