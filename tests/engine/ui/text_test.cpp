/*
 * Runs UTF-8 decoding, glyph lookup, line layout and atlas storage, all but the decoding against
 * the real interface font. The font tests share a fixture that builds a new atlas for each test.
 * Expected widths come from measured glyph advances, not fixed numbers, so they hold whatever the
 * font's metrics are. Laying out text or looking up a glyph can draw new glyphs into the atlas,
 * which raises its version and may make it grow. The closing test bakes an atlas to a file, loads
 * it back, and then tries damaged copies of its bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

TEST(Utf8, DecodesCharactersAndReplacesBrokenSequences) {
  const struct {
    const char* name;
    std::string bytes;
    std::u32string expected;
  } cases[] = {
      {"ascii", "Ab1", U"Ab1"},
      {"two bytes", "\xC3\xA9", U"\u00E9"},
      {"full-width brackets", "\xEF\xBC\x88\xEF\xBC\x89", U"\uFF08\uFF09"},
      {"chinese", "\xE4\xB8\x8D\xE8\x83\xBD", U"\u4E0D\u80FD"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"lone continuation", "a\x80z", U"a\uFFFDz"},
      {"cut short at the end", "\xE4\xB8", U"\uFFFD\uFFFD"},
      {"overlong slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
      {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
      {"beyond unicode", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"invalid lead", "\xFF" "b", U"\uFFFDb"},
  };
  for (const auto& c : cases) {
    std::u32string decoded;
    // DecodeUtf8 moves offset itself, which is why the loop has no step. Each broken byte costs
    // one replacement character and one byte, so the three surrogate bytes give three.
    for (std::size_t offset = 0; offset < c.bytes.size();) decoded += DecodeUtf8(c.bytes, offset);
    EXPECT_EQ(decoded, c.expected) << c.name;
  }
}

struct FontTest : ::testing::Test {
  void SetUp() override {
    // A skip here, like a failed assertion below, keeps the test body from running, so the tests
    // use atlas without checking it.
    if (!std::filesystem::exists(kDefaultFontPath)) GTEST_SKIP() << "the interface font is not installed";
    atlas = FontAtlas::FromFont(Font::Load(kDefaultFontPath), 256);
    ASSERT_NE(atlas, nullptr);
  }
  // The atlas may answer with a glyph held at another size, and scale converts its advance to the
  // size asked for. The character must have a glyph, as the pointer is used directly.
  float Advance(char32_t c, int size) {
    float scale = 1.0f;
    return atlas->Glyph(c, size, scale)->advance * scale;
  }
  TextLayoutInfo Lay(const std::string& text, float width, bool wrap = true,
                     HorizontalAlign align = HorizontalAlign::Left) {
    // Indices into placed count from the latest call only, so a test copies what it needs before
    // laying out again.
    placed.clear();
    TextSettings settings;
    settings.fontSize = 20.0f;
    settings.rectSize = {width, 200.0f};
    settings.wrap = wrap;
    settings.horizontal = align;
    return LayoutText(*atlas, text, settings, placed);
  }
  std::unique_ptr<FontAtlas> atlas;
  std::vector<PlacedGlyph> placed;
};

TEST_F(FontTest, LatinChineseAndFullWidthBracketsAllHaveGlyphs) {
  for (char32_t c : std::u32string(U"Ab\uFF081/6\uFF09\u4E0D\u80FD")) {
    float scale = 0.0f;
    const AtlasGlyph* glyph = atlas->Glyph(c, 32, scale);
    ASSERT_NE(glyph, nullptr) << static_cast<uint32_t>(c);
    EXPECT_TRUE(atlas->HasGlyph(c)) << static_cast<uint32_t>(c);
    EXPECT_GT(glyph->size.x, 0) << static_cast<uint32_t>(c);
    EXPECT_GT(glyph->advance, 0.0f);
  }
  const unsigned before = atlas->version();
  // The literal is split before the 1 because a hex escape takes in every hex digit after it. The
  // loop above drew at size 32 and Lay uses 20, so new glyphs are needed and the version must
  // rise.
  Lay("Ab\xEF\xBC\x88" "1 / 6\xEF\xBC\x89 \xE4\xB8\x8D\xE8\x83\xBD", 1000.0f);
  EXPECT_EQ(placed.size(), 9u) << "every character but the three spaces is drawn";
  EXPECT_GT(atlas->version(), before) << "drawn at a size the atlas did not hold yet";
}

TEST_F(FontTest, WrapsAtTheRectWidth) {
  const float han = Advance(U'\u4E00', 20);
  // At 1000 pixels nothing wraps, so this is the plain width of the two words. One pixel more
  // leaves no room for "again", and the space at the break must not count in the widest line.
  const float helloWorld = Lay("hello world", 1000.0f).widestLine;
  const struct {
    const char* name;
    std::string text;
    float width;
    bool wrap;
    int lines;
    float widest;  // 0: not checked
  } cases[] = {
      {"chinese breaks between any two characters", "\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80",
       han * 3.5f, true, 2, han * 3},
      {"latin breaks between words", "hello world again", helloWorld + 1.0f, true, 2, helloWorld},
      {"a word too long breaks inside", "aaaaaaaaaa", Advance(U'a', 20) * 4.5f, true, 3, Advance(U'a', 20) * 4},
      {"a new line always breaks", "a\nb", 1000.0f, true, 2, 0.0f},
      {"no wrapping keeps one line", "hello world again", 10.0f, false, 1, 0.0f},
  };
  // Worked widths: five Chinese characters at 3.5 advances split 3 + 2, and ten letters at 4.5
  // advances split 4 + 4 + 2.
  for (const auto& c : cases) {
    const TextLayoutInfo info = Lay(c.text, c.width, c.wrap);
    EXPECT_EQ(info.lineCount, c.lines) << c.name;
    // The unwrapped line is wider than its 10 pixel rect, so its zero also spares it the check
    // against the width.
    if (c.widest > 0.0f) {
      EXPECT_NEAR(info.widestLine, c.widest, 1e-3f) << c.name;
      EXPECT_LE(info.widestLine, c.width) << c.name;
    }
  }
}

TEST_F(FontTest, ClosingBracketStaysWithTheCharacterBeforeIt) {
  const float han = Advance(U'\u4E00', 20);
  // Room for two characters: the bracket may not open the second line, so the break moves back.
  Lay("\xE4\xB8\x8D\xE4\xB8\x8D\xEF\xBC\x89", han * 2.2f);
  ASSERT_EQ(placed.size(), 3u);
  // y grows upwards, so a glyph on an earlier line has the larger values.
  EXPECT_GT(placed[0].min.y, placed[1].max.y) << "the second character moved down with the bracket";
  // Glyphs on one line differ in height, so sharing a line is tested as two vertical spans that
  // overlap.
  EXPECT_GT(placed[2].max.y, placed[1].min.y) << "the bracket sits on the second line";
  EXPECT_LT(placed[2].min.y, placed[1].max.y);
}

TEST_F(FontTest, AlignmentShiftsLinesByTheRoomLeft) {
  const TextLayoutInfo left = Lay("Ab", 300.0f, true, HorizontalAlign::Left);
  const float leftX = placed[0].min.x;
  Lay("Ab", 300.0f, true, HorizontalAlign::Right);
  EXPECT_NEAR(placed[0].min.x - leftX, 300.0f - left.widestLine, 1e-3f);
  Lay("Ab", 300.0f, true, HorizontalAlign::Center);
  EXPECT_NEAR(placed[0].min.x - leftX, (300.0f - left.widestLine) / 2, 1e-3f);
}

TEST_F(FontTest, AtlasGrowsWithoutLosingGlyphs) {
  auto small = FontAtlas::FromFont(Font::Load(kDefaultFontPath), 64);
  float scale = 1.0f;
  const AtlasGlyph* first = small->Glyph(U'\u4E0D', 32, scale);
  ASSERT_NE(first, nullptr);
  // Position, width and coverage are read afresh on each call, because growth may change them all.
  // Coverage is one byte a pixel, row after row: at width 64, a glyph at (3, 2) has its second row
  // start at 3 * 64 + 3 = 195.
  auto pixelsOf = [&](const AtlasGlyph& glyph) {
    std::vector<uint8_t> pixels;
    for (int row = 0; row < glyph.size.y; ++row)
      for (int column = 0; column < glyph.size.x; ++column)
        pixels.push_back(small->coverage()[(glyph.position.y + row) * small->width() + glyph.position.x + column]);
    return pixels;
  };
  const std::vector<uint8_t> before = pixelsOf(*first);
  // These pointers are kept while the atlas grows, so the test also relies on glyph records
  // staying at their addresses.
  std::vector<const AtlasGlyph*> glyphs{first};
  // The range already contains the first character. Skipping it keeps the total at 120 and stops
  // the pair check below from comparing a glyph with itself.
  for (char32_t c = 0x4E00; c < 0x4E00 + 120; ++c)
    if (c != U'\u4E0D') glyphs.push_back(small->Glyph(c, 32, scale));
  EXPECT_GT(small->width() * small->height(), 64 * 64);
  EXPECT_EQ(small->glyphCount(), 120u);
  EXPECT_EQ(pixelsOf(*first), before);
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const AtlasGlyph& a = *glyphs[i];
    ASSERT_LE(a.position.x + a.size.x, small->width());
    ASSERT_LE(a.position.y + a.size.y, small->height());
    for (std::size_t j = i + 1; j < glyphs.size(); ++j) {
      const AtlasGlyph& b = *glyphs[j];
      // Rectangles that only touch count as apart: one ending at x = 10 and another starting there
      // pass.
      const bool apart = a.position.x + a.size.x <= b.position.x || b.position.x + b.size.x <= a.position.x ||
                         a.position.y + a.size.y <= b.position.y || b.position.y + b.size.y <= a.position.y;
      ASSERT_TRUE(apart) << i << " overlaps " << j;
    }
  }
}

TEST_F(FontTest, BakedAtlasReadsBackWithTheSameMetrics) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "racer_ui_bake_test";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "atlas.data").string();
  ASSERT_TRUE(atlas->Bake("Ab\xE4\xB8\x8D\xE8\x83\xBD", 24, path));
  std::string bytes;
  ASSERT_EQ(ReadWholeFile(path, bytes), WholeFile::kRead);
  std::filesystem::remove_all(folder);
  auto baked = FontAtlas::FromBaked(bytes);
  ASSERT_NE(baked, nullptr);
  EXPECT_EQ(baked->glyphCount(), 4u);

  float scale = 0.0f;
  const AtlasGlyph* glyph = baked->Glyph(U'\u4E0D', 48, scale);
  ASSERT_NE(glyph, nullptr);
  // Baked at 24 and asked for at 48, the glyph keeps its size 24 advance and scale carries the
  // factor of 2.
  EXPECT_FLOAT_EQ(scale, 2.0f);
  EXPECT_NEAR(glyph->advance, Advance(U'\u4E0D', 24), 1e-3f);
  EXPECT_EQ(baked->Glyph(U'\u597D', 24, scale), nullptr) << "a character that was not baked";
  EXPECT_NEAR(baked->Lines(48).lineHeight, atlas->Lines(24).lineHeight * 2.0f, 1e-3f);

  // The file's header is 32 bytes, each glyph 32 more; the first glyph's x follows its character.
  constexpr std::size_t kHeader = 32;
  std::string outside = bytes;
  // Only the first glyph's x, bytes 36 to 39, changes. The lengths still agree, so the refusal
  // must come from the check on positions.
  outside.replace(kHeader + 4, 4, "\xFF\xFF\xFF\x7F");
  const struct {
    std::string bytes;
    // Part of the message expected in the log, which shows that the right check refused the bytes.
    // The image must have its exact length: one byte too many is refused as well.
    const char* logged;
  } damaged[] = {
      {"", "metrics"},
      {bytes.substr(0, kHeader - 1), "metrics"},
      {"RFA0" + bytes.substr(4), "metrics"},
      {bytes.substr(0, kHeader + 40), "metrics"},
      {outside, "outside the image"},
      {bytes.substr(0, bytes.size() - 40), "image"},
      {bytes + "x", "image"},
  };
  for (const auto& [cut, logged] : damaged) {
    LogCapture log;
    EXPECT_EQ(FontAtlas::FromBaked(cut), nullptr) << cut.size() << " bytes";
    EXPECT_TRUE(log.Contains(logged)) << cut.size() << " bytes";
  }
}

}  // namespace
}  // namespace engine
