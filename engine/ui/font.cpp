/*
 * Opens a font face with stb_truetype and answers for single characters: whether they exist, how
 * they measure, what they look like. Load and FromBytes both store the data in the font, then let
 * Begin set up info_, which every query reads; a font that fails there is never handed out. The
 * define makes this the one source file that holds the library's code.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include "engine/ui/font.h"

#include <stb_truetype.h>

#include "engine/core/log.h"
#include "engine/core/mapped_file.h"

namespace engine {

// Defined here because the header only declares MappedFile and stbtt_fontinfo, and their
// unique_ptrs need the full types to delete them.
Font::~Font() = default;

std::unique_ptr<Font> Font::Load(const std::string& path, int faceIndex) {
  std::unique_ptr<MappedFile> file = MappedFile::Open(path);
  if (!file || file->size() == 0) {
    Debug::LogError("font: cannot read " + path);
    return nullptr;
  }
  std::unique_ptr<Font> font(new Font());
  // The font takes the file before Begin because info_ keeps pointing into the data instead of
  // copying it.
  font->file_ = std::move(file);
  if (!font->Begin(font->file_->data(), faceIndex)) {
    Debug::LogError("font: " + path + " holds no usable face " + std::to_string(faceIndex));
    return nullptr;
  }
  return font;
}

std::unique_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, int faceIndex) {
  if (bytes.empty()) return nullptr;
  std::unique_ptr<Font> font(new Font());
  font->bytes_ = std::move(bytes);
  if (!font->Begin(font->bytes_.data(), faceIndex)) return nullptr;
  return font;
}

bool Font::Begin(const uint8_t* data, int faceIndex) {
  const int offset = stbtt_GetFontOffsetForIndex(data, faceIndex);
  // The offset is negative when the file has no face of that index.
  if (offset < 0) return false;
  info_ = std::make_unique<stbtt_fontinfo>();
  return stbtt_InitFont(info_.get(), data, offset) != 0;
}

float Font::ScaleFor(int pixelSize) const {
  return stbtt_ScaleForPixelHeight(info_.get(), static_cast<float>(pixelSize));
}

bool Font::HasGlyph(char32_t character) const {
  // Index 0 is the font's missing-character glyph.
  return stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character)) != 0;
}

VerticalMetrics Font::Metrics(int pixelSize) const {
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent, &descent, &lineGap);
  const float scale = ScaleFor(pixelSize);
  // Metrics come in font units: an ascent of 1600 and a descent of -400 at 20 pixels give a scale
  // of 0.01, so 16 and -4.
  return {ascent * scale, descent * scale, lineGap * scale};
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelSize) const {
  const float scale = ScaleFor(pixelSize);
  const int glyph = stbtt_FindGlyphIndex(info_.get(), static_cast<int>(character));
  GlyphBitmap bitmap;
  int advance = 0;
  int leftBearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), glyph, &advance, &leftBearing);
  bitmap.advance = advance * scale;
  int x0 = 0;
  int y0 = 0;
  int x1 = 0;
  int y1 = 0;
  stbtt_GetGlyphBitmapBox(info_.get(), glyph, scale, scale, &x0, &y0, &x1, &y1);
  bitmap.xOffset = x0;
  bitmap.yOffset = y0;
  bitmap.width = x1 > x0 ? x1 - x0 : 0;
  bitmap.height = y1 > y0 ? y1 - y0 : 0;
  // Blanks such as spaces keep their advance but no pixels. Both sides become 0, so testing the
  // width alone is enough.
  if (bitmap.width == 0 || bitmap.height == 0) {
    bitmap.width = bitmap.height = 0;
    return bitmap;
  }
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  stbtt_MakeGlyphBitmap(info_.get(), bitmap.coverage.data(), bitmap.width, bitmap.height, bitmap.width, scale, scale,
                        glyph);
  return bitmap;
}

}  // namespace engine
