// Baking an atlas to one file and reading one back, for builds that ship no font.
#include <algorithm>

#include <nlohmann/json.hpp>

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

bool FontAtlas::Bake(std::string_view characters, int pixelSize, const std::string& path) const {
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
  return baked.WriteBaked(pixelSize, path);
}

bool FontAtlas::WriteBaked(int pixelSize, const std::string& path) const {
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
  std::string bytes = metrics.dump(1);
  bytes += '\0';
  bytes.append(coverage_.begin(), coverage_.end());
  if (!WriteWholeFile(path, bytes)) {
    Debug::LogError("font atlas: cannot write " + path);
    return false;
  }
  return true;
}

std::unique_ptr<FontAtlas> FontAtlas::FromBaked(std::string_view bytes) {
  const std::size_t split = bytes.find('\0');
  // Read as the browser's saves are (engine/store/storage_entries.cpp), so that the page carries
  // one JSON reader.
  const nlohmann::ordered_json metrics =
      nlohmann::ordered_json::parse(bytes.substr(0, split), nullptr, false);
  if (split == std::string_view::npos || metrics.is_discarded() || !metrics.is_object()) {
    Debug::LogError("font atlas: the baked font's metrics do not read");
    return nullptr;
  }
  std::unique_ptr<FontAtlas> atlas(new FontAtlas(nullptr, 16));
  try {
    atlas->width_ = metrics.at("width").get<int>();
    atlas->height_ = metrics.at("height").get<int>();
    atlas->bakedSize_ = metrics.at("pixelSize").get<int>();
    atlas->bakedLines_ = {metrics.at("ascent").get<float>(), metrics.at("descent").get<float>(),
                          metrics.at("lineHeight").get<float>()};
    for (const nlohmann::ordered_json& entry : metrics.at("glyphs")) {
      AtlasGlyph glyph;
      glyph.position = {entry.at("x").get<int>(), entry.at("y").get<int>()};
      glyph.size = {entry.at("width").get<int>(), entry.at("height").get<int>()};
      glyph.offset = {entry.at("offsetX").get<float>(), entry.at("offsetY").get<float>()};
      glyph.advance = entry.at("advance").get<float>();
      if (!InsideAtlas(glyph, atlas->width_, atlas->height_)) throw std::out_of_range("a glyph lies outside the image");
      atlas->glyphs_[Key(entry.at("character").get<char32_t>(), atlas->bakedSize_)] = glyph;
    }
  } catch (const std::exception& error) {
    Debug::LogError(std::string("font atlas: malformed metrics in the baked font: ") + error.what());
    return nullptr;
  }
  if (atlas->bakedSize_ <= 0) {
    Debug::LogError("font atlas: the baked font's metrics give no pixel size");
    return nullptr;
  }
  const std::string_view image = bytes.substr(split + 1);
  const bool fits = atlas->width_ > 0 && atlas->height_ > 0 && atlas->width_ <= kMaxSide && atlas->height_ <= kMaxSide;
  if (!fits || image.size() != static_cast<std::size_t>(atlas->width_) * static_cast<std::size_t>(atlas->height_)) {
    Debug::LogError("font atlas: the baked font's image is not the size its metrics give");
    return nullptr;
  }
  atlas->coverage_.assign(image.begin(), image.end());
  return atlas;
}

}  // namespace engine
