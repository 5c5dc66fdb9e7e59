// Placing a string's characters in a rect: lines broken at the rect's width (between words,
// or between any two Chinese characters), aligned left, centre or right and top, middle or
// bottom.
#pragma once

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/font_atlas.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
  float fontSize = 32.0f;          // layout units
  float pixelsPerUnit = 1.0f;      // screen pixels per layout unit (the canvas scale)
  glm::vec2 rectSize{0.0f};        // layout units
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;                // break lines that would overflow the rect's width
  float lineSpacing = 1.0f;        // multiplies the font's line height
};

struct PlacedGlyph {
  const AtlasGlyph* glyph = nullptr;  // stays valid while the atlas lives, even as it grows
  glm::vec2 min{0.0f};                // bottom-left, layout units from the rect's bottom-left
  glm::vec2 max{0.0f};                // top-right, layout units
};

struct TextLayoutInfo {
  int lineCount = 0;
  float widestLine = 0.0f;  // layout units, trailing spaces left out
  int pixelSize = 0;        // the size the characters were drawn at
};

// Characters between which a line may break even without a space.
bool BreaksFreely(char32_t character);

// Appends the visible characters of `text` to `out` (blanks take room but add nothing).
TextLayoutInfo LayoutText(FontAtlas& atlas, std::string_view text, const TextSettings& settings,
                          std::vector<PlacedGlyph>& out);

}  // namespace engine
