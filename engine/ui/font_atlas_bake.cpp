// Baking an atlas to files and reading one back, for builds that ship no font.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <algorithm>

#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/log.h"
#include "engine/core/whole_file.h"
#include "engine/ui/font_atlas.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

bool InsideAtlas(const AtlasGlyph& glyph, int width, int height) {
  return glyph.position.x >= 0 && glyph.position.y >= 0 && glyph.size.x >= 0 && glyph.size.y >= 0 &&
         glyph.position.x + glyph.size.x <= width && glyph.position.y + glyph.size.y <= height;
}

}  // namespace

bool FontAtlas::Bake(std::string_view characters, int pixelSize, const std::string& pngPath,
                     const std::string& metricsPath) const {
  if (!font_) {
    Debug::LogError("font atlas: a baked atlas has no font to bake from");
    return false;
  }
  FontAtlas baked(font_, 256);
  float scale = 1.0f;
  for (std::size_t offset = 0; offset < characters.size();) {
    const char32_t character = DecodeUtf8(characters, offset);
    if (!baked.Glyph(character, pixelSize, scale)) return false;
  }
  return baked.WriteBaked(pixelSize, pngPath, metricsPath);
}

bool FontAtlas::WriteBaked(int pixelSize, const std::string& pngPath, const std::string& metricsPath) const {
  if (!stbi_write_png(pngPath.c_str(), width_, height_, 1, coverage_.data(), width_)) {
    Debug::LogError("font atlas: cannot write " + pngPath);
    return false;
  }
  const LineMetrics lines = Lines(pixelSize);
  nlohmann::json metrics = {{"pixelSize", pixelSize}, {"ascent", lines.ascent},     {"descent", lines.descent},
                            {"lineHeight", lines.lineHeight}, {"width", width_}, {"height", height_}};
  std::vector<std::pair<char32_t, const AtlasGlyph*>> sorted;
  for (const auto& [key, glyph] : glyphs_) sorted.emplace_back(static_cast<char32_t>(key & 0xFFFFFFFFu), &glyph);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  nlohmann::json& list = metrics["glyphs"] = nlohmann::json::array();
  for (const auto& [character, glyph] : sorted)
    list.push_back({{"character", static_cast<uint32_t>(character)}, {"x", glyph->position.x}, {"y", glyph->position.y},
                    {"width", glyph->size.x}, {"height", glyph->size.y}, {"offsetX", glyph->offset.x},
                    {"offsetY", glyph->offset.y}, {"advance", glyph->advance}});
  if (!WriteWholeFile(metricsPath, metrics.dump(1) + '\n')) {
    Debug::LogError("font atlas: cannot write " + metricsPath);
    return false;
  }
  return true;
}

std::unique_ptr<FontAtlas> FontAtlas::LoadBaked(const std::string& pngPath, const std::string& metricsPath) {
  std::string text;
  const bool read = ReadWholeFile(metricsPath, text) == WholeFile::kRead;
  // Read as the browser's saves are (engine/store/storage_entries.cpp), so that the page carries
  // one JSON reader.
  const nlohmann::ordered_json metrics = nlohmann::ordered_json::parse(std::string_view(text), nullptr, false);
  if (!read || metrics.is_discarded() || !metrics.is_object()) {
    Debug::LogError("font atlas: cannot read metrics " + metricsPath);
    return nullptr;
  }
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load(pngPath.c_str(), &width, &height, &channels, 1);
  if (!pixels) {
    Debug::LogError("font atlas: cannot read image " + pngPath);
    return nullptr;
  }
  std::unique_ptr<FontAtlas> atlas(new FontAtlas(nullptr, 16));
  atlas->width_ = width;
  atlas->height_ = height;
  atlas->coverage_.assign(pixels, pixels + static_cast<size_t>(width) * height);
  stbi_image_free(pixels);
  try {
    atlas->bakedSize_ = metrics.at("pixelSize").get<int>();
    atlas->bakedLines_ = {metrics.at("ascent").get<float>(), metrics.at("descent").get<float>(),
                          metrics.at("lineHeight").get<float>()};
    for (const nlohmann::ordered_json& entry : metrics.at("glyphs")) {
      AtlasGlyph glyph;
      glyph.position = {entry.at("x").get<int>(), entry.at("y").get<int>()};
      glyph.size = {entry.at("width").get<int>(), entry.at("height").get<int>()};
      glyph.offset = {entry.at("offsetX").get<float>(), entry.at("offsetY").get<float>()};
      glyph.advance = entry.at("advance").get<float>();
      if (!InsideAtlas(glyph, width, height)) throw std::out_of_range("a glyph lies outside the image");
      atlas->glyphs_[Key(entry.at("character").get<char32_t>(), atlas->bakedSize_)] = glyph;
    }
  } catch (const std::exception& error) {
    Debug::LogError("font atlas: malformed metrics " + metricsPath + ": " + error.what());
    return nullptr;
  }
  if (atlas->bakedSize_ <= 0) {
    Debug::LogError("font atlas: metrics " + metricsPath + " give no pixel size");
    return nullptr;
  }
  return atlas;
}

}  // namespace engine
