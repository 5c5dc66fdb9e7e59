// One bitmap holding every character the interface has drawn, at each size it was drawn,
// packed as they are first needed; it grows (keeping what it holds) when it fills up, and
// counts its changes so that each texture showing it knows when to take its pixels again.
//
// An atlas made from a font adds characters on demand. An atlas read from a baked one (the
// browser build ships that instead of the font) holds a fixed set of characters at one size
// and scales them to the size asked for.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/world.h"
#include "engine/ui/font.h"

namespace engine {

class AtlasTexture;

struct AtlasGlyph {
  glm::ivec2 position{0};  // top-left of the bitmap in the atlas, pixels
  glm::ivec2 size{0};      // bitmap size, pixels (zero for blanks such as spaces)
  glm::vec2 offset{0.0f};  // pen on the baseline to the bitmap's top-left, pixels, y down
  float advance = 0.0f;    // pen movement, pixels
};

struct LineMetrics {
  float ascent = 0.0f;      // pixels above the baseline
  float descent = 0.0f;     // pixels below the baseline (negative)
  float lineHeight = 0.0f;  // baseline to baseline, pixels
};

class FontAtlas {
 public:
  static constexpr int kMaxSide = 4096;

  static std::unique_ptr<FontAtlas> FromFont(std::unique_ptr<Font> font, int initialSide = 256);
  // The atlas Bake wrote; null, with the reason in the log, when the bytes are malformed.
  static std::unique_ptr<FontAtlas> FromBaked(std::string_view bytes);
  // The atlas a world's texts share: the bundled font, loaded the first time the world asks
  // for it, unless SetDefault gave the current world another (a baked one in the browser).
  // Null when neither exists. Each world keeps its own, as its glyphs' texture belongs to
  // that world's drawing.
  static FontAtlas* Default(World& world);
  static void SetDefault(std::unique_ptr<FontAtlas> atlas);

  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // The character at `pixelSize`, added to the atlas if new. `scale` receives the factor
  // its metrics need (1 unless a baked atlas stretches its one size). Null when the
  // character is not in a baked atlas, or the atlas is full at its largest.
  const AtlasGlyph* Glyph(char32_t character, int pixelSize, float& scale);
  LineMetrics Lines(int pixelSize) const;
  bool HasGlyph(char32_t character) const;

  // Single-channel coverage, width * height bytes, rows from the top.
  const std::vector<uint8_t>& coverage() const { return coverage_; }
  int width() const { return width_; }
  int height() const { return height_; }
  std::size_t glyphCount() const { return glyphs_.size(); }
  // Goes up with every change of the pixels (a new character, a growth): a texture that took
  // them at another version is out of date.
  unsigned version() const { return version_; }
  // The texture world texts draw this atlas with, shared by all of them while any holds it.
  std::shared_ptr<AtlasTexture> SharedTexture();

  // Writes an atlas of just `characters` (UTF-8) at `pixelSize` as one file that FromBaked
  // reads: the metrics as a table of numbers, then the atlas's coverage, a byte a pixel, rows
  // from the top (font_atlas_bake.cpp). One file, so that the page can hand it over in one piece; left unpacked, as the
  // server sends it compressed and the browser has no picture to decode. False, with the
  // reason in the log, on failure.
  bool Bake(std::string_view characters, int pixelSize, const std::string& path) const;

 private:
  struct PackState;
  explicit FontAtlas(const Font* font, int initialSide);
  static uint64_t Key(char32_t character, int pixelSize) {
    return (static_cast<uint64_t>(pixelSize) << 32) | static_cast<uint64_t>(character);
  }
  const AtlasGlyph* AddGlyph(char32_t character, int pixelSize);
  bool Place(glm::ivec2 size, glm::ivec2& position);
  bool Grow();
  bool WriteBaked(int pixelSize, const std::string& path) const;

  std::unique_ptr<Font> ownedFont_;
  const Font* font_ = nullptr;  // null for a baked atlas
  int bakedSize_ = 0;           // the one size of a baked atlas
  LineMetrics bakedLines_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;  // nodes stay put, so pointers stay valid
  std::vector<uint8_t> coverage_;
  int width_ = 0;
  int height_ = 0;
  unsigned version_ = 1;
  std::unique_ptr<PackState> pack_;
  std::weak_ptr<AtlasTexture> sharedTexture_;
};

}  // namespace engine
