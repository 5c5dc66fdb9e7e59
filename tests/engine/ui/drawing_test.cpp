/*
 * Checks how interface components become the sprites that are drawn. The image shape tests call
 * ComputeQuad on a frame directly, while the draw list tests build canvases in a World, run
 * UiRenderer::Build and compare the resulting SpriteItems. Layout positions count up from the
 * bottom-left, but sprite positions count down from the top-left and name the sprite's centre, so
 * expected y values are flipped. The last test follows the per-world list of enabled masks as a
 * mask is copied and destroyed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"
#include "engine/render/texture.h"
#include "engine/ui/alpha_group.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect_mask.h"
#include "engine/ui/ui_renderer.h"
#include "engine/ui/ui_slider.h"
#include "engine/ui/ui_text.h"
#include "tests/engine/ui/ui_test_support.h"

namespace engine {
namespace {

using testing::MakeCanvas;
using testing::MakeRect;
using testing::RectSetup;

// The fields are lower anchor, upper anchor, pivot, position and size: a 400 x 40 box centred in
// its parent.
const RectSetup kBar{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 40}};

TEST(FilledImage, ShowsTheFilledPartWithMatchingTextureCoordinates) {
  // The texture part runs from u 0.2 to 0.6. A quarter filled from the left gives 400 * 0.25 = 100
  // wide and u up to 0.2 + 0.4 * 0.25 = 0.3; half from the right keeps 200..400 and u 0.4..0.6.
  // Amounts outside 0..1 are clamped, so 1.5 draws the full bar and -1 an empty one.
  const struct {
    float amount;
    FillOrigin origin;
    float minX, maxX, u0, u1;
  } cases[] = {
      {0.25f, FillOrigin::Left, 0, 100, 0.2f, 0.3f},  {1.0f, FillOrigin::Left, 0, 400, 0.2f, 0.6f},
      {0.5f, FillOrigin::Right, 200, 400, 0.4f, 0.6f}, {1.5f, FillOrigin::Left, 0, 400, 0.2f, 0.6f},
      {-1.0f, FillOrigin::Left, 0, 0, 0.2f, 0.2f},
  };
  UiImage image;
  image.type = ImageType::Filled;
  // Holds two corners, u0, v0, u1, v1, not a corner and a size.
  image.uvRect = {0.2f, 0.0f, 0.6f, 1.0f};
  UiFrame frame;
  frame.max = {400, 40};
  for (const auto& c : cases) {
    image.fillAmount = c.amount;
    image.fillOrigin = c.origin;
    const ImageQuad quad = image.ComputeQuad(frame);
    EXPECT_NEAR(quad.min.x, c.minX, 1e-4f) << c.amount;
    EXPECT_NEAR(quad.max.x, c.maxX, 1e-4f) << c.amount;
    EXPECT_NEAR(quad.uvRect.x, c.u0, 1e-6f) << c.amount;
    EXPECT_NEAR(quad.uvRect.z, c.u1, 1e-6f) << c.amount;
    EXPECT_EQ(quad.max.y, 40.0f);
  }
}

TEST(UiImageShape, PreservedAspectFitsTheSpriteInsideTheRect) {
  const Texture sheet(200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));
  UiImage image;
  image.SetSprite(&sheet, {0, 0, 100, 100});  // a square cut from a wide sheet
  EXPECT_EQ(image.uvRect, glm::vec4(0.0f, 0.0f, 0.5f, 1.0f));
  // A 2:1 sprite in a 100 x 100 rect is scaled to 100 x 50 and centred, which leaves 25 free above
  // and below.
  image.SetSprite(&sheet, {0, 0, 200, 100});
  image.preserveAspect = true;
  UiFrame frame;
  frame.max = {100, 100};
  const ImageQuad quad = image.ComputeQuad(frame);
  EXPECT_EQ(quad.min, glm::vec2(0, 25));
  EXPECT_EQ(quad.max, glm::vec2(100, 75));
}

TEST(UiSliderFill, ValueStretchesTheFillRect) {
  World world;
  GameObject* canvas = MakeCanvas(world, {1080, 1920});
  GameObject* bar = MakeRect(world, canvas, "progress", kBar);
  // Anchored to the whole bar with no extra size, so its extent comes from its anchors; the pivot
  // sits at the left edge.
  GameObject* fill = MakeRect(world, bar, "fill", {{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {0, 0}});
  auto* slider = bar->AddComponent<UiSlider>();
  slider->fillRect = fill->GetComponent<UiRect>();
  const glm::vec4 barRect = bar->GetComponent<UiRect>()->GetWorldRect();

  // No frame is run before the rect is read: SetValue has to move the fill at once.
  slider->SetValue(0.3f);
  glm::vec4 fillRect = fill->GetComponent<UiRect>()->GetWorldRect();
  EXPECT_NEAR(fillRect.x, barRect.x, 1e-3f);
  // z and w of a world rect are its width and height, so the fill is 0.3 of the bar wide and just
  // as high.
  EXPECT_NEAR(fillRect.z, 0.3f * barRect.z, 1e-3f);
  EXPECT_NEAR(fillRect.w, barRect.w, 1e-3f);

  slider->value = 2.0f;  // as game code sets the field; the slider follows at LateUpdate
  world.Frame(1.0f / 60);
  // The out-of-range value is clamped in the field itself, not just in what is drawn.
  EXPECT_EQ(slider->value, 1.0f);
  fillRect = fill->GetComponent<UiRect>()->GetWorldRect();
  EXPECT_NEAR(fillRect.z, barRect.z, 1e-3f);
}

TEST(UiDrawList, SpritesComeInDrawOrderWithGroupAlphaInTopLeftPixels) {
  World world;
  // Made first but given sort order 5, so its badge can come last only if the sort order outranks
  // the order of creation.
  GameObject* top = MakeCanvas(world, {1080, 1920}, 0, 5, "top");
  GameObject* canvas = MakeCanvas(world, {1080, 1920}, 0, 0, "main");
  GameObject* panel = MakeRect(world, canvas, "panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  panel->AddComponent<AlphaGroup>()->alpha = 0.5f;
  GameObject* corner = MakeRect(world, panel, "corner", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 50}});
  corner->AddComponent<AlphaGroup>()->alpha = 0.5f;
  corner->AddComponent<UiImage>()->color = {1, 0, 0, 0.8f};
  GameObject* turned = MakeRect(world, canvas, "turned", kBar);
  turned->AddComponent<UiImage>();
  turned->transform().SetLocalRotation(glm::angleAxis(glm::quarter_pi<float>(), glm::vec3(0, 0, 1)));
  MakeRect(world, top, "badge", kBar)->AddComponent<UiImage>()->color = {0, 0, 1, 1};
  GameObject* hidden = MakeRect(world, canvas, "hidden", kBar);
  hidden->AddComponent<UiImage>();
  hidden->SetActive(false);

  UiRenderer renderer;
  const std::vector<SpriteItem>& sprites = renderer.Build(world, {1080, 1920});
  // The three are corner, turned and badge. The panel has no image of its own and the hidden
  // object is inactive.
  ASSERT_EQ(sprites.size(), 3u);
  // The corner's own group and the panel's both apply: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_NEAR(sprites[0].color.a, 0.8f * 0.25f, 1e-6f) << "nested groups multiply";
  // One layout unit covers 1.5 pixels on this screen, so 100 x 50 becomes 150 x 75.
  EXPECT_EQ(sprites[0].size, glm::vec2(150, 75));
  EXPECT_EQ(sprites[0].position, glm::vec2(75, 1920 - 37.5f)) << "centre of a bottom-left box, from the top";
  // The sign flips because y points down in sprite space.
  EXPECT_NEAR(sprites[1].rotation, -glm::quarter_pi<float>(), 1e-5f) << "counter-clockwise on screen";
  EXPECT_NEAR(sprites[1].position.x, 540.0f, 1e-3f);
  EXPECT_NEAR(sprites[1].position.y, 960.0f, 1e-3f);
  EXPECT_EQ(sprites[2].color, glm::vec4(0, 0, 1, 1)) << "the higher canvas draws last";
}

TEST(UiDrawList, TextDrawsItsGlyphsFromTheAtlasTextureWithItsEffect) {
  if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "the interface font is not installed";
  World world;
  GameObject* canvas = MakeCanvas(world, {720, 1280});
  auto* text = MakeRect(world, canvas, "label", kBar)->AddComponent<UiText>();
  // The three escaped bytes form one UTF-8 character, so five bytes must give three glyphs.
  text->text = "Ab\xE4\xB8\x8D";
  UiRenderer renderer;
  // Copied rather than bound by reference, since these glyphs are compared with those of a later
  // Build by the same renderer.
  std::vector<SpriteItem> plain = renderer.Build(world, {720, 1280});
  ASSERT_EQ(plain.size(), 3u);
  const Texture* atlasTexture = plain[0].texture;
  ASSERT_NE(atlasTexture, nullptr);
  EXPECT_EQ(atlasTexture->width(), text->atlas()->width());
  const std::vector<std::uint8_t>& coverage = text->atlas()->coverage();
  std::size_t differing = 0;
  // Coverage has one byte per pixel and the texture four, so pixel i is compared with the alpha
  // byte at i * 4 + 3.
  for (std::size_t i = 0; i < coverage.size(); ++i) differing += atlasTexture->pixels()[i * 4 + 3] != coverage[i];
  EXPECT_EQ(differing, 0u) << "the texture took the atlas's pixels";
  for (const SpriteItem& sprite : plain) {
    EXPECT_EQ(sprite.texture, atlasTexture);
    EXPECT_GE(sprite.uvRect.x, 0.0f);
    EXPECT_LE(sprite.uvRect.z, 1.0f);
    EXPECT_LT(sprite.uvRect.x, sprite.uvRect.z);
  }

  text->effect = TextEffect::Shadow;
  const std::vector<SpriteItem>& shadowed = renderer.Build(world, {720, 1280});
  // Three shadows and three glyphs.
  ASSERT_EQ(shadowed.size(), 6u);
  EXPECT_EQ(shadowed[0].color, text->effectColor) << "the shadow goes underneath";
  EXPECT_NEAR(shadowed[0].position.x, plain[0].position.x + 2.0f, 1e-3f) << "right";
  EXPECT_NEAR(shadowed[0].position.y, plain[0].position.y + 2.0f, 1e-3f) << "and down";

  text->effect = TextEffect::Outline;
  // Three characters, each with eight copies and the glyph itself: 3 * 9 = 27.
  EXPECT_EQ(renderer.Build(world, {720, 1280}).size(), 27u) << "eight outline copies under each character";
}

TEST(UiDrawList, AMaskCutsWhatLiesBelowItToItsRectAndItsTextureCoordinatesAlike) {
  World world;
  GameObject* canvas = MakeCanvas(world, {720, 1280});
  // Centred on a 720 x 1280 screen, the window covers 310..410 across and 590..690 down.
  GameObject* window = MakeRect(world, canvas, "window", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
  window->AddComponent<UiRectMask>();
  // The pictures hang below this strip, not directly below the window, so the mask has to reach
  // deeper than its own children.
  GameObject* strip = MakeRect(world, window, "strip", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}});
  // Pictures up the strip: the first fills the window, the second half shows, the third is out.
  const struct {
    float y;
    bool shows;
    float height, v0, v1;
  } cases[] = {{0, true, 100, 0, 1}, {100, false, 0, 0, 0}, {50, true, 50, 0.5f, 1}, {-80, true, 20, 0, 0.2f}};
  for (const auto& c : cases) {
    GameObject* picture = MakeRect(world, strip, "picture", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, c.y}, {100, 100}});
    picture->AddComponent<UiImage>();
  }
  MakeRect(world, canvas, "outside", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 300}, {100, 100}})
      ->AddComponent<UiImage>();

  UiRenderer renderer;
  const std::vector<SpriteItem>& sprites = renderer.Build(world, {720, 1280});
  ASSERT_EQ(sprites.size(), 4u) << "three pictures in the window and the one beside it";
  std::size_t sprite = 0;
  for (const auto& c : cases) {
    // The picture at y = 100 only touches the window's edge, so it yields no sprite and the sprite
    // index must not advance.
    if (!c.shows) continue;
    const SpriteItem& shown = sprites[sprite++];
    EXPECT_NEAR(shown.size.y, c.height, 1e-3f) << c.y;
    // v runs from 0 at the top to 1 at the bottom. Raised by 50, a picture keeps its lower half, v
    // 0.5..1; lowered by 80, it keeps its top 20 units, v 0..0.2.
    EXPECT_NEAR(shown.uvRect.y, c.v0, 1e-5f) << c.y;
    EXPECT_NEAR(shown.uvRect.w, c.v1, 1e-5f) << c.y;
    EXPECT_GE(shown.position.y - 0.5f * shown.size.y, 590.0f - 1e-3f) << "inside the window's top, " << c.y;
    EXPECT_LE(shown.position.y + 0.5f * shown.size.y, 690.0f + 1e-3f) << "inside the window's bottom, " << c.y;
  }
  // The picture beside the window was made last, so it follows the three cut ones.
  EXPECT_EQ(sprites[3].size, glm::vec2(100, 100)) << "nothing outside the mask is cut";
}

TEST(UiRectMaskList, ACopiedMaskIsListedOnItsOwnAndLeavesTheOriginalListedWhenDestroyed) {
  World world;
  GameObject* canvas = MakeCanvas(world, {720, 1280});
  GameObject* window = MakeRect(world, canvas, "window", kBar);
  UiRectMask* mask = window->AddComponent<UiRectMask>();
  world.Frame(1.0f / 60);
  // Asks for the list afresh at each call, so every check sees it as the last frame left it.
  const auto masks = [&world] { return EnabledList<UiRectMask>::Of(world).items(); };
  ASSERT_EQ(masks().size(), 1u);
  GameObject* copy = world.Instantiate(window, &canvas->transform());
  world.Frame(1.0f / 60);
  EXPECT_EQ(masks().size(), 2u) << "the copy is listed too";
  world.Destroy(copy);
  world.Frame(1.0f / 60);
  ASSERT_EQ(masks().size(), 1u);
  // Comparing the pointer shows that the original stayed, which the count alone would not.
  EXPECT_EQ(masks()[0], mask);
}

}  // namespace
}  // namespace engine
