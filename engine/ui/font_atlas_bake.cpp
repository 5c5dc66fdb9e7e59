// Baking an atlas to one file and reading one back, for builds that ship no font.
//
// The file: a four-byte tag, the baked size, the line metrics and the atlas's size, the glyph
// count, a table of glyphs, then the coverage, a byte a pixel, rows from the top. Every number
// is 32 bits, little-endian (floats as their bits), so the browser reads it before its first
// picture with no parsing at all.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr std::string_view kTag = "RFA1";
// Seven numbers follow the tag: the baked size, three line metrics, the width, the height and the
// glyph count, so 4 + 28 = 32 bytes. A field added in WriteBaked must be counted here and read at
// the same place in FromBaked.
constexpr std::size_t kHeaderBytes = kTag.size() + 7 * 4;
constexpr std::size_t kGlyphBytes = 8 * 4;

// The lowest byte goes first whatever the machine's own order: 258 is written as 02 01 00 00.
void Put(std::string& out, uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFFu);
}
void Put(std::string& out, int value) { Put(out, static_cast<uint32_t>(value)); }
// The browser's C++ library has no std::bit_cast; a copy of the bytes is the same.
uint32_t Bits(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}
void Put(std::string& out, float value) { Put(out, Bits(value)); }

// Reads the numbers in turn; the caller has checked that the bytes are there.
class BakedReader {
 public:
  BakedReader(std::string_view bytes, std::size_t at) : bytes_(bytes), at_(at) {}
  uint32_t Word() {
    uint32_t value = 0;
    // The cast through uint8_t matters where char is signed: a byte of 0xFF would otherwise widen
    // to 0xFFFFFFFF and set all the higher bits.
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes_[at_++])) << shift;
    return value;
  }
  int Int() { return static_cast<int>(Word()); }
  float Float() {
    const uint32_t bits = Word();
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }

 private:
  std::string_view bytes_;
  std::size_t at_;
};

// A glyph may touch the edge: in an atlas 256 wide, one at x 250 may be 6 wide but not 7. A size
// of zero passes.
bool InsideAtlas(const AtlasGlyph& glyph, int width, int height) {
  return glyph.position.x >= 0 && glyph.position.y >= 0 && glyph.size.x >= 0 && glyph.size.y >= 0 &&
         glyph.size.x <= width - glyph.position.x && glyph.size.y <= height - glyph.position.y;
}

bool Finite(const AtlasGlyph& glyph) {
  return std::isfinite(glyph.offset.x) && std::isfinite(glyph.offset.y) && std::isfinite(glyph.advance);
}

}  // namespace

bool FontAtlas::Bake(std::string_view characters, int pixelSize, const std::string& path) const {
  if (!font_) {
    Debug::LogError("font atlas: a baked atlas has no font to bake from");
    return false;
  }
  // Glyphs are drawn into a fresh atlas, so those this one already holds, at whatever sizes, stay
  // out of the file.
  FontAtlas baked(font_, 256);
  float scale = 1.0f;
  // DecodeUtf8 moves `offset` past the character it reads, which is why the loop has no step. One
  // character that yields no glyph ends the bake before anything is written.
  for (std::size_t offset = 0; offset < characters.size();) {
    const char32_t character = DecodeUtf8(characters, offset);
    if (!baked.Glyph(character, pixelSize, scale)) return false;
  }
  return baked.WriteBaked(pixelSize, path);
}

bool FontAtlas::WriteBaked(int pixelSize, const std::string& path) const {
  const LineMetrics lines = Lines(pixelSize);
  std::string bytes(kTag);
  Put(bytes, pixelSize);
  Put(bytes, lines.ascent);
  Put(bytes, lines.descent);
  Put(bytes, lines.lineHeight);
  Put(bytes, width_);
  Put(bytes, height_);
  Put(bytes, static_cast<uint32_t>(glyphs_.size()));
  std::vector<std::pair<char32_t, const AtlasGlyph*>> sorted;
  // The key's low 32 bits are the character. The pixel size is dropped because the header gives it
  // once, so the atlas must hold a single size or a character could appear twice.
  for (const auto& [key, glyph] : glyphs_) sorted.emplace_back(static_cast<char32_t>(key & 0xFFFFFFFFu), &glyph);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [character, glyph] : sorted) {
    Put(bytes, static_cast<uint32_t>(character));
    Put(bytes, glyph->position.x);
    Put(bytes, glyph->position.y);
    Put(bytes, glyph->size.x);
    Put(bytes, glyph->size.y);
    Put(bytes, glyph->offset.x);
    Put(bytes, glyph->offset.y);
    Put(bytes, glyph->advance);
  }
  bytes.append(coverage_.begin(), coverage_.end());
  if (!WriteWholeFile(path, bytes)) {
    Debug::LogError("font atlas: cannot write " + path);
    return false;
  }
  return true;
}

std::unique_ptr<FontAtlas> FontAtlas::FromBaked(std::string_view bytes) {
  if (bytes.size() < kHeaderBytes || bytes.substr(0, kTag.size()) != kTag) {
    Debug::LogError("font atlas: the baked font's metrics do not read");
    return nullptr;
  }
  BakedReader read(bytes, kTag.size());
  std::unique_ptr<FontAtlas> atlas(new FontAtlas(nullptr, 16));
  atlas->bakedSize_ = read.Int();
  // Braces fix the order of evaluation from left to right, so these reads follow the file; as
  // arguments in parentheses they could run in another order.
  atlas->bakedLines_ = {read.Float(), read.Float(), read.Float()};
  atlas->width_ = read.Int();
  atlas->height_ = read.Int();
  const uint32_t count = read.Word();
  const LineMetrics& lines = atlas->bakedLines_;
  const bool linesRead = std::isfinite(lines.ascent) && std::isfinite(lines.descent) && std::isfinite(lines.lineHeight);
  // Dividing the bytes left avoids a product that could overflow: with 100 bytes after the header,
  // 100 / 32 allows up to 3 glyphs. This must pass before the loop, whose reads have no bounds
  // checks. A count of zero is accepted.
  if (atlas->bakedSize_ <= 0 || !linesRead || count > (bytes.size() - kHeaderBytes) / kGlyphBytes) {
    Debug::LogError("font atlas: the baked font's metrics do not read");
    return nullptr;
  }
  for (uint32_t i = 0; i < count; ++i) {
    const char32_t character = read.Word();
    AtlasGlyph glyph;
    glyph.position = {read.Int(), read.Int()};
    glyph.size = {read.Int(), read.Int()};
    glyph.offset = {read.Float(), read.Float()};
    glyph.advance = read.Float();
    if (!InsideAtlas(glyph, atlas->width_, atlas->height_) || !Finite(glyph)) {
      Debug::LogError("font atlas: malformed metrics in the baked font: a glyph lies outside the image");
      return nullptr;
    }
    // The baked size goes back into the key that WriteBaked cut it from. A repeated character
    // keeps its last entry.
    atlas->glyphs_[Key(character, atlas->bakedSize_)] = glyph;
  }
  const std::string_view image = bytes.substr(kHeaderBytes + count * kGlyphBytes);
  const bool fits = atlas->width_ > 0 && atlas->height_ > 0 && atlas->width_ <= kMaxSide && atlas->height_ <= kMaxSide;
  // The sides are tested first, so a negative one is not cast to a huge unsigned number. The image
  // must fill the rest exactly: 256 by 128 needs 32768 bytes and nothing after them.
  if (!fits || image.size() != static_cast<std::size_t>(atlas->width_) * static_cast<std::size_t>(atlas->height_)) {
    Debug::LogError("font atlas: the baked font's image is not the size its metrics give");
    return nullptr;
  }
  atlas->coverage_.assign(image.begin(), image.end());
  return atlas;
}

}  // namespace engine
