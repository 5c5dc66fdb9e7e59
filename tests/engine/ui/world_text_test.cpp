// Text in the world: where its characters lie round its object, the atlas it draws from, and
// how it shows on screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/bounds.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/world_text.h"

namespace engine {
namespace {

struct WorldTextTest : ::testing::Test {
  void SetUp() override {
    if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "the interface font is not installed";
    // The atlas starts small so that a test can make it grow within a few refreshes.
    atlas = FontAtlas::FromFont(Font::Load(kDefaultFontPath), 64);
    ASSERT_NE(atlas, nullptr);
  }
  // Fields are set before Refresh because the mesh is built from them; a test that changes one
  // later must refresh again. The fixture keeps the atlas, and all its texts share it.
  WorldText* MakeText(const std::string& words, float size = 1.0f) {
    auto* text = world.CreateGameObject("Caption")->AddComponent<WorldText>();
    text->font = atlas.get();
    text->text = words;
    text->characterSize = size;
    text->Refresh();
    return text;
  }

  World world;
  std::unique_ptr<FontAtlas> atlas;
};

TEST_F(WorldTextTest, TheAlignmentsSayWhereTheBlockLiesRoundTheObject) {
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    const char* name;
  };
  const Case cases[] = {
      {HorizontalAlign::Center, VerticalAlign::Middle, "centred"},
      {HorizontalAlign::Left, VerticalAlign::Top, "hanging right and down from the origin"},
      {HorizontalAlign::Right, VerticalAlign::Bottom, "standing left of and on the origin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Made empty first, so the second Refresh has to pick up the changed words and alignments.
    WorldText* text = MakeText("");
    text->horizontalAlign = c.horizontal;
    text->verticalAlign = c.vertical;
    text->text = "AB";
    text->Refresh();
    const Mesh& mesh = *text->mesh();
    ASSERT_EQ(mesh.positions.size(), 8u) << "four corners a character";
    EXPECT_EQ(mesh.indices.size(), 12u);
    const Bounds& bounds = mesh.bounds();
    EXPECT_EQ(bounds.min.z, 0.0f);
    EXPECT_EQ(bounds.max.z, 0.0f);
    EXPECT_GT(bounds.max.x - bounds.min.x, 0.8f) << "two capitals of size 1";
    EXPECT_LT(bounds.max.x - bounds.min.x, 1.6f);
    // Sideways, the ink starts slightly inside the character's advance, hence the tolerances.
    // Vertically, only the side of the origin is checked, with y pointing up: a Top block hangs
    // below it.
    switch (c.horizontal) {
      case HorizontalAlign::Center: EXPECT_NEAR(bounds.min.x + bounds.max.x, 0.0f, 0.1f); break;
      case HorizontalAlign::Left: EXPECT_NEAR(bounds.min.x, 0.0f, 0.15f); break;
      case HorizontalAlign::Right: EXPECT_NEAR(bounds.max.x, 0.0f, 0.15f); break;
    }
    switch (c.vertical) {
      case VerticalAlign::Middle: EXPECT_TRUE(bounds.min.y < 0.0f && bounds.max.y > 0.0f); break;
      case VerticalAlign::Top: EXPECT_LE(bounds.max.y, 0.0f); break;
      case VerticalAlign::Bottom: EXPECT_GE(bounds.min.y, 0.0f); break;
    }
  }
}

TEST_F(WorldTextTest, TheCharacterSizeScalesTheBlockAndANonsenseSizeDrawsNothing) {
  const Bounds one = MakeText("Wheel", 1.0f)->mesh()->bounds();
  const Bounds three = MakeText("Wheel", 3.0f)->mesh()->bounds();
  EXPECT_NEAR(three.max.x - three.min.x, 3.0f * (one.max.x - one.min.x), 1e-4f);
  EXPECT_NEAR(three.max.y - three.min.y, 3.0f * (one.max.y - one.min.y), 1e-4f);
  // NaN is listed apart because every ordered comparison with it is false, so a plain test for
  // size <= 0 would let it through.
  for (float size : {0.0f, -1.0f, std::nanf("")}) {
    const Mesh& mesh = *MakeText("Wheel", size)->mesh();
    EXPECT_TRUE(mesh.positions.empty()) << size;
    EXPECT_TRUE(mesh.indices.empty());
  }
}

TEST_F(WorldTextTest, AGrownAtlasMovesTheCharactersAndTheTextFollows) {
  WorldText* text = MakeText("A");
  // Asks the atlas as it stands now. Pixel position over atlas size gives the texture coordinate:
  // (16, 8) in a 64 by 64 atlas is (0.25, 0.125).
  auto uvOfA = [&] {
    float scale = 1.0f;
    const AtlasGlyph* glyph = atlas->Glyph(U'A', text->pixelSize, scale);
    return glm::vec2(glyph->position) / glm::vec2(static_cast<float>(atlas->width()), static_cast<float>(atlas->height()));
  };
  const int side = atlas->width();
  const glm::vec2 before = uvOfA();
  EXPECT_EQ(text->mesh()->uvs[1], before) << "the top-left corner";
  // Another text drawn ever larger fills the small atlas until it grows and packs every
  // character afresh.
  WorldText* filler = MakeText("0123456789");
  // Each round asks for the ten digits at a size not drawn before, which takes up more room until
  // either side changes.
  while (atlas->width() == side && atlas->height() == side) {
    filler->pixelSize += 16;
    filler->Refresh();
  }
  // Makes sure that the A really moved; otherwise the comparison after Refresh would pass even
  // with stale coordinates.
  ASSERT_NE(uvOfA(), before);
  text->Refresh();
  EXPECT_EQ(text->mesh()->uvs[1], uvOfA());
  EXPECT_EQ(text->material()->GetTexture("_MainTex")->width(), atlas->width()) << "the texture grew with it";
}

}  // namespace
}  // namespace engine
