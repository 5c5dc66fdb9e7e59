/*
 * Each test draws sprites over a blue frame, reads the picture back and compares single pixels
 * with colours written as red, green, blue, alpha bytes. A shared helper on the fixture does the
 * clearing, drawing and reading, so a test only fills in its sprite list. Blue where a sprite was
 * expected means it was missing, misplaced or transparent there. The last test looks at the
 * renderer's counters instead of the picture.
 */
#include <gtest/gtest.h>

#include "tests/engine/render/render_fixture.h"

namespace engine::testing_render {
namespace {

class SpriteTest : public RenderTest {
 protected:
  // Clears to blue through an empty 3D frame, then draws the sprites over it.
  Image DrawOverBlue(std::span<const SpriteItem> sprites) {
    CameraData camera = MakeCamera();
    camera.clearColor = {0, 0, 1, 1};
    renderer_->Render(camera, LightData{}, {});
    renderer_->DrawSprites(sprites);
    return ReadPixels(kSize, kSize);
  }
};

TEST_F(SpriteTest, HalfTransparentSpriteBlendsWithWhatIsBehind) {
  SpriteItem sprite;
  sprite.size = {kSize, kSize};
  sprite.color = {1, 0, 0, 0.5f};
  SpriteItem items[] = {sprite};
  // Half of red over half of blue is 127.5 in each channel, so a tolerance of 1 accepts rounding
  // either way. The result must still be opaque.
  EXPECT_TRUE(PixelNear(DrawOverBlue(items), 32, 32, 0x800080FF, 1));
}

TEST_F(SpriteTest, SpritesUsePixelsFromTheTopLeftAndDrawInOrder) {
  auto checker = MakeChecker();
  SpriteItem textured;
  textured.texture = checker.get();
  textured.position = {0, 0};
  textured.size = {32, 32};
  SpriteItem cover;  // a later sprite over the checker's bottom-right cell
  cover.position = {16, 16};
  cover.size = {16, 16};
  cover.color = {0, 0, 0, 1};
  SpriteItem items[] = {textured, cover};
  Image image = DrawOverBlue(items);
  EXPECT_TRUE(PixelNear(image, 8, 8, 0xFF0000FF, 0));
  EXPECT_TRUE(PixelNear(image, 24, 8, 0x00FF00FF, 0));
  EXPECT_TRUE(PixelNear(image, 8, 24, 0x0000FFFF, 0));
  EXPECT_TRUE(PixelNear(image, 24, 24, 0x000000FF, 0));
  // The checker ends at pixel 32, so this point lies outside both sprites and keeps the
  // background.
  EXPECT_TRUE(PixelNear(image, 48, 48, 0x0000FFFF, 0));
}

// A picture to be painted when drawn: nothing is painted until the first draw, which paints
// it once; pixels short of its size come out transparent.
TEST_F(SpriteTest, APicturePaintedWhenDrawnIsPaintedOnceByItsFirstDraw) {
  int paints = 0;
  // Two pixels need 8 bytes and the painter returns 4, which leaves the right pixel to be filled
  // in. Nearest filtering keeps the two from mixing when stretched.
  Texture late(2, 1, [&] {
    ++paints;
    return std::vector<std::uint8_t>{0, 255, 0, 255};  // the left pixel only
  }, TextureOptions{TextureFilter::Nearest, TextureWrap::Clamp, false});
  EXPECT_EQ(paints, 0);
  SpriteItem sprite;
  sprite.texture = &late;
  sprite.size = {kSize, kSize};
  SpriteItem items[] = {sprite};
  const Image first = DrawOverBlue(items);
  DrawOverBlue(items);
  EXPECT_EQ(paints, 1);
  // Stretched over the whole target, the left pixel covers the left half and the transparent right
  // one lets the blue through.
  EXPECT_TRUE(PixelNear(first, 16, 32, 0x00FF00FF, 0));
  EXPECT_TRUE(PixelNear(first, 48, 32, 0x0000FFFF, 0));
}

TEST_F(SpriteTest, RotationTurnsTheQuadAboutItsPivot) {
  SpriteItem bar;  // a wide, short bar centred on the screen
  // The position places the pivot, not the corner: the bar covers x 12 to 52 and y 28 to 36. A
  // quarter turn swaps the two ranges, so the two probed points swap colours.
  bar.position = {32, 32};
  bar.size = {40, 8};
  bar.pivot = {0.5f, 0.5f};
  bar.color = {1, 1, 1, 1};
  SpriteItem items[] = {bar};
  Image flat = DrawOverBlue(items);
  EXPECT_TRUE(PixelNear(flat, 48, 32, 0xFFFFFFFF, 0));
  EXPECT_TRUE(PixelNear(flat, 32, 48, 0x0000FFFF, 0));
  items[0].rotation = glm::radians(90.0f);
  Image turned = DrawOverBlue(items);
  EXPECT_TRUE(PixelNear(turned, 48, 32, 0x0000FFFF, 0));
  EXPECT_TRUE(PixelNear(turned, 32, 48, 0xFFFFFFFF, 0));
}

TEST_F(SpriteTest, OneDrawCallPerRunOfTheSameTexture) {
  auto first = MakeChecker();
  auto second = MakeChecker(TextureWrap::Clamp);
  struct Case {
    std::vector<const Texture*> textures;
    int drawCalls;
  };
  // Only neighbours share a call. The third case returns to the first texture and still costs
  // three, because grouping equal textures would change which sprite lies on top. Sprites without
  // a texture form a run of their own.
  const Case cases[] = {
      {{first.get(), first.get(), first.get()}, 1},
      {{first.get(), first.get(), second.get()}, 2},
      {{first.get(), second.get(), first.get()}, 3},
      {{nullptr, nullptr, first.get()}, 2},
  };
  for (const Case& test : cases) {
    std::vector<SpriteItem> sprites;
    for (const Texture* texture : test.textures) sprites.push_back({texture, {0, 0}, {4, 4}});
    DrawOverBlue(sprites);
    EXPECT_EQ(renderer_->stats().drawCalls, test.drawCalls);
    // Three sprites of two triangles each, however they are split into calls.
    EXPECT_EQ(renderer_->stats().triangles, 6);
  }
}

}  // namespace
}  // namespace engine::testing_render
