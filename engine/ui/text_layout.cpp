/*
 * Text is decoded into items with pixel advances, the items are split into lines, and each line is
 * then placed from its alignment offset with a moving pen. All measuring is done in whole-size
 * screen pixels, and only the finished corners are divided back into layout units. Lines refer to
 * items by index, so the item list must stay unchanged once lines are broken. The y axis points
 * up, so the baseline starts near the top and falls with each line.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/utf8.h"

namespace engine {
namespace {

// One decoded character, newlines included. The glyph is null for a newline or when the atlas has
// none; the advance already includes the scale.
struct Item {
  char32_t character;
  const AtlasGlyph* glyph;
  float scale;
  float advance;  // pixels
};

// A half-open range of item indices; the newline that ended a line lies outside it.
struct Line {
  std::size_t begin;
  std::size_t end;
  float width;  // pixels, without trailing spaces
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Punctuation that must not start a line, and punctuation that must not end one.
bool IsClosing(char32_t c) {
  constexpr std::u32string_view kClosing =
      U")]}!?,.:;\uFF09\uFF3D\uFF5D\uFF01\uFF1F\uFF0C\uFF0E\uFF1A\uFF1B\u3001\u3002\u300B\u300D\u300F\u3011";
  return kClosing.find(c) != std::u32string_view::npos;
}
bool IsOpening(char32_t c) {
  constexpr std::u32string_view kOpening = U"([{\uFF08\uFF3B\uFF5B\u300A\u300C\u300E\u3010";
  return kOpening.find(c) != std::u32string_view::npos;
}

// The order of the tests matters. Spaces stay at the end of the line they follow, so "a b" can
// break only before b. A space also outranks the punctuation rules, which in turn outrank the free
// breaks, since full-width punctuation counts as freely breaking too.
bool CanBreakBefore(const Item& previous, const Item& next) {
  if (IsSpace(next.character)) return false;
  if (IsSpace(previous.character)) return true;
  if (IsClosing(next.character) || IsOpening(previous.character)) return false;
  return BreaksFreely(next.character) || BreaksFreely(previous.character);
}

// Counts trailing spaces, unlike WidthOf, because the pen has moved across them.
float PenAdvance(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
  float width = 0.0f;
  for (std::size_t i = begin; i < end; ++i) width += items[i].advance;
  return width;
}

float WidthOf(const std::vector<Item>& items, std::size_t begin, std::size_t end) {
  while (end > begin && IsSpace(items[end - 1].character)) --end;
  float width = 0.0f;
  for (std::size_t i = begin; i < end; ++i) width += items[i].advance;
  return width;
}

std::size_t SkipSpaces(const std::vector<Item>& items, std::size_t from, std::size_t limit) {
  while (from < limit && IsSpace(items[from].character)) ++from;
  return from;
}

// Fills lines greedily and returns at least one, even for no items; a final newline adds an empty
// line. With advances of 10 and a width of 50, "aaa bbb" overflows at the second b: the line ends
// before the first b with width 30, and x restarts at 10 for the b carried over.
std::vector<Line> BreakLines(const std::vector<Item>& items, float maxWidth, bool wrap) {
  std::vector<Line> lines;
  std::size_t lineStart = 0;
  std::size_t lastBreak = 0;  // 0: no break found on this line yet
  float x = 0.0f;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const Item& item = items[i];
    if (item.character == U'\n') {
      lines.push_back({lineStart, i, WidthOf(items, lineStart, i)});
      lineStart = i + 1;
      lastBreak = 0;
      x = 0.0f;
      continue;
    }
    // Noted before the overflow test, so the item that overflows can itself start the next line.
    if (i > lineStart && CanBreakBefore(items[i - 1], item)) lastBreak = i;
    // Requiring i > lineStart leaves at least one item on a line, however narrow the rect. Spaces
    // may hang past the edge.
    const bool overflows = wrap && x + item.advance > maxWidth && i > lineStart && !IsSpace(item.character);
    if (overflows) {
      // Without a break on this line, the word is split before the item that does not fit.
      const std::size_t breakAt = lastBreak > lineStart ? lastBreak : i;
      lines.push_back({lineStart, breakAt, WidthOf(items, lineStart, breakAt)});
      lineStart = SkipSpaces(items, breakAt, i);
      lastBreak = 0;
      x = PenAdvance(items, lineStart, i);
    }
    x += item.advance;
  }
  lines.push_back({lineStart, items.size(), WidthOf(items, lineStart, items.size())});
  return lines;
}

// Negative when the content is larger than the space: 140 centred in 100 gives -20, spilling
// equally on both sides.
float AlignOffset(float space, float used, float fractionOfRest) { return (space - used) * fractionOfRest; }

}  // namespace

bool BreaksFreely(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) ||   // CJK radicals, punctuation, kana, ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // compatibility ideographs
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // rarer ideographs
}

TextLayoutInfo LayoutText(FontAtlas& atlas, std::string_view text, const TextSettings& settings,
                          std::vector<PlacedGlyph>& out) {
  TextLayoutInfo info;
  // Zero, negative, infinite and NaN scales become 1, since positions are divided by this value
  // later.
  const float pixelsPerUnit = settings.pixelsPerUnit > 0.0f && std::isfinite(settings.pixelsPerUnit)
                                  ? settings.pixelsPerUnit : 1.0f;
  const float requested = settings.fontSize * pixelsPerUnit;
  info.pixelSize = std::isfinite(requested) ? std::max(1, static_cast<int>(std::lround(requested))) : 1;
  if (text.empty()) return info;

  std::vector<Item> items;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = DecodeUtf8(text, offset);
    // Dropped so that a CR LF pair makes one line break, not two.
    if (character == U'\r') continue;
    Item item{character, nullptr, 1.0f, 0.0f};
    if (character != U'\n') {
      item.glyph = atlas.Glyph(character, info.pixelSize, item.scale);
      // A character without a glyph leaves a gap of half the pixel size.
      item.advance = item.glyph ? item.glyph->advance * item.scale : info.pixelSize * 0.5f;
    }
    items.push_back(item);
  }

  const glm::vec2 rectPixels = settings.rectSize * pixelsPerUnit;
  const std::vector<Line> lines = BreakLines(items, rectPixels.x, settings.wrap);
  const LineMetrics metrics = atlas.Lines(info.pixelSize);
  const float lineHeight = metrics.lineHeight * settings.lineSpacing;
  // Lines are never empty, so the subtraction cannot wrap. Descent is negative below the baseline:
  // three lines of height 20 with ascent 15 and descent -5 take 40 + 15 + 5 = 60.
  const float blockHeight = (lines.size() - 1) * lineHeight + metrics.ascent - metrics.descent;
  const float verticalShare = settings.vertical == VerticalAlign::Top ? 0.0f
                              : settings.vertical == VerticalAlign::Middle ? 0.5f : 1.0f;
  const float horizontalShare = settings.horizontal == HorizontalAlign::Left ? 0.0f
                                : settings.horizontal == HorizontalAlign::Center ? 0.5f : 1.0f;
  // Continuing that example, a middle-aligned block in a rect 100 high starts at 100 - 20 - 15 =
  // 65.
  float baseline = rectPixels.y - AlignOffset(rectPixels.y, blockHeight, verticalShare) - metrics.ascent;

  for (const Line& line : lines) {
    float pen = AlignOffset(rectPixels.x, line.width, horizontalShare);
    for (std::size_t i = line.begin; i < line.end; ++i) {
      const Item& item = items[i];
      if (item.glyph && item.glyph->size.x > 0) {
        const AtlasGlyph& glyph = *item.glyph;
        // The glyph's offset.y runs downward from the baseline to its top edge: -12 with height 14
        // at scale 1 puts the bottom 2 pixels below the baseline.
        const glm::vec2 low{pen + glyph.offset.x * item.scale, baseline - (glyph.offset.y + glyph.size.y) * item.scale};
        const glm::vec2 high{low.x + glyph.size.x * item.scale, low.y + glyph.size.y * item.scale};
        out.push_back({item.glyph, low / pixelsPerUnit, high / pixelsPerUnit});
      }
      pen += item.advance;
    }
    info.widestLine = std::max(info.widestLine, line.width / pixelsPerUnit);
    baseline -= lineHeight;
  }
  info.lineCount = static_cast<int>(lines.size());
  return info;
}

}  // namespace engine
