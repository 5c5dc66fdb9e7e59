// A TrueType font (or one face of a collection) mapped or read into memory, able to measure
// and draw single characters at any pixel size for the glyph atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stbtt_fontinfo;

namespace engine {

class MappedFile;

// The interface's font: Latin, Chinese and full-width punctuation in one face.
inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct VerticalMetrics {
  float ascent = 0.0f;   // pixels above the baseline
  float descent = 0.0f;  // pixels below the baseline (negative)
  float lineGap = 0.0f;  // extra pixels between lines
};

// A character drawn at one size. Offsets are from the pen on the baseline to the bitmap's
// top-left corner, with y pointing down as the bitmap's rows do.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int xOffset = 0;
  int yOffset = 0;
  float advance = 0.0f;          // how far the pen moves, pixels
  std::vector<uint8_t> coverage;  // width * height bytes, rows from the top
};

class Font {
 public:
  // Null, with the reason in the log, when the file cannot be read or holds no such face.
  static std::unique_ptr<Font> Load(const std::string& path, int faceIndex = 0);
  static std::unique_ptr<Font> FromBytes(std::vector<uint8_t> bytes, int faceIndex = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool HasGlyph(char32_t character) const;
  VerticalMetrics Metrics(int pixelSize) const;
  GlyphBitmap Rasterize(char32_t character, int pixelSize) const;

 private:
  Font() = default;
  // Reads the face's tables from `data`, which stays where it is for the font's life.
  bool Begin(const uint8_t* data, int faceIndex);
  float ScaleFor(int pixelSize) const;

  std::vector<uint8_t> bytes_;         // the font's bytes when it was handed them
  std::unique_ptr<MappedFile> file_;   // or the file they are mapped from
  std::unique_ptr<stbtt_fontinfo> info_;
};

}  // namespace engine
