/*
 * Rasterizes characters as they are asked for and packs them into one coverage bitmap. Glyph looks
 * in the map first; on a miss AddGlyph draws the character, Place finds it room, calling Grow when
 * there is none, and the pixels are copied in. Growing moves glyphs already placed, so positions
 * and the bitmap's width hold only until the next glyph is added, and version_ rises to tell
 * textures so. A baked atlas has no font and skips all of this, scaling its fixed glyphs instead.
 * STBRP_STATIC keeps the packer's functions private to this source file.
 */
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include "engine/ui/font_atlas.h"

#include <algorithm>
#include <cmath>

#include <stb_rect_pack.h>

#include "engine/core/log.h"
#include "engine/ui/atlas_texture.h"

namespace engine {
namespace {

// Blank texels kept around each glyph so that filtering never picks up a neighbour.
constexpr int kPadding = 1;

struct DefaultAtlas {
  std::unique_ptr<FontAtlas> atlas;
};

}  // namespace

// The context points into nodes and into itself, so the two live and die together, and Grow swaps
// the pointer to a PackState, never its contents.
struct FontAtlas::PackState {
  stbrp_context context{};
  std::vector<stbrp_node> nodes;

  void Reset(int width, int height) {
    // One node per pixel of width lets the packer place rectangles at exact widths, without
    // rounding them up.
    nodes.assign(static_cast<size_t>(width), stbrp_node{});
    stbrp_init_target(&context, width, height, nodes.data(), static_cast<int>(nodes.size()));
  }
};

FontAtlas::FontAtlas(const Font* font, int initialSide)
    : font_(font), width_(initialSide), height_(initialSide), pack_(std::make_unique<PackState>()) {
  coverage_.assign(static_cast<size_t>(width_) * height_, 0);
  pack_->Reset(width_, height_);
}

FontAtlas::~FontAtlas() = default;

std::unique_ptr<FontAtlas> FontAtlas::FromFont(std::unique_ptr<Font> font, int initialSide) {
  if (!font) return nullptr;
  const int side = std::clamp(initialSide, 16, kMaxSide);
  // The raw pointer stays good after the move below, which hands over ownership but leaves the
  // Font where it is.
  std::unique_ptr<FontAtlas> atlas(new FontAtlas(font.get(), side));
  atlas->ownedFont_ = std::move(font);
  return atlas;
}

FontAtlas* FontAtlas::Default(World& world) {
  std::unique_ptr<FontAtlas>& slot = world.State<DefaultAtlas>().atlas;
  // The font has 0 as its first face; the collection's second face is the monospaced one.
  if (!slot) slot = FromFont(Font::Load(kDefaultFontPath, 0));
  return slot.get();
}

void FontAtlas::SetDefault(std::unique_ptr<FontAtlas> atlas) {
  if (World* world = World::Current()) world->State<DefaultAtlas>().atlas = std::move(atlas);
}

std::shared_ptr<AtlasTexture> FontAtlas::SharedTexture() {
  // The atlas holds the texture weakly: once the last text lets go it is freed, and the next call
  // makes a new one.
  std::shared_ptr<AtlasTexture> texture = sharedTexture_.lock();
  if (!texture) {
    texture = std::make_shared<AtlasTexture>();
    sharedTexture_ = texture;
  }
  return texture;
}

const AtlasGlyph* FontAtlas::Glyph(char32_t character, int pixelSize, float& scale) {
  pixelSize = std::max(pixelSize, 1);
  scale = 1.0f;
  if (!font_) {
    if (bakedSize_ <= 0) return nullptr;
    // Asked for 48 pixels, an atlas baked at 32 returns its 32-pixel glyph with a scale of 1.5,
    // which the caller must apply to the metrics.
    scale = static_cast<float>(pixelSize) / static_cast<float>(bakedSize_);
    auto found = glyphs_.find(Key(character, bakedSize_));
    return found == glyphs_.end() ? nullptr : &found->second;
  }
  auto found = glyphs_.find(Key(character, pixelSize));
  if (found != glyphs_.end()) return &found->second;
  return AddGlyph(character, pixelSize);
}

LineMetrics FontAtlas::Lines(int pixelSize) const {
  pixelSize = std::max(pixelSize, 1);
  if (!font_) {
    const float scale = bakedSize_ > 0 ? static_cast<float>(pixelSize) / static_cast<float>(bakedSize_) : 0.0f;
    return {bakedLines_.ascent * scale, bakedLines_.descent * scale, bakedLines_.lineHeight * scale};
  }
  const VerticalMetrics metrics = font_->Metrics(pixelSize);
  return {metrics.ascent, metrics.descent, metrics.ascent - metrics.descent + metrics.lineGap};
}

bool FontAtlas::HasGlyph(char32_t character) const {
  if (font_) return font_->HasGlyph(character);
  return glyphs_.count(Key(character, bakedSize_)) != 0;
}

const AtlasGlyph* FontAtlas::AddGlyph(char32_t character, int pixelSize) {
  const GlyphBitmap bitmap = font_->Rasterize(character, pixelSize);
  AtlasGlyph glyph;
  glyph.size = {bitmap.width, bitmap.height};
  glyph.offset = {static_cast<float>(bitmap.xOffset), static_cast<float>(bitmap.yOffset)};
  glyph.advance = bitmap.advance;
  // Blanks take no room but are still stored below for their advance. Place may replace coverage_
  // and change width_, so the copy must come after it.
  if (bitmap.width > 0 && !Place(glyph.size, glyph.position)) {
    Debug::LogWarning("font atlas: full at " + std::to_string(kMaxSide) + " pixels; a character is left out");
    return nullptr;
  }
  for (int row = 0; row < bitmap.height; ++row)
    std::copy_n(bitmap.coverage.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, bitmap.width,
                coverage_.begin() + static_cast<std::ptrdiff_t>(glyph.position.y + row) * width_ + glyph.position.x);
  ++version_;
  return &glyphs_.emplace(Key(character, pixelSize), glyph).first->second;
}

// Retries after each growth until the glyph fits or Grow has no larger size left. A 10 x 12 glyph
// reserves 12 x 14, and its pixels start one in from the reserved corner.
bool FontAtlas::Place(glm::ivec2 size, glm::ivec2& position) {
  while (true) {
    stbrp_rect rect{};
    rect.w = size.x + 2 * kPadding;
    rect.h = size.y + 2 * kPadding;
    stbrp_pack_rects(&pack_->context, &rect, 1);
    if (rect.was_packed) {
      position = {rect.x + kPadding, rect.y + kPadding};
      return true;
    }
    if (!Grow()) return false;
  }
}

// Doubles the shorter side and packs every glyph again, copying its pixels across.
bool FontAtlas::Grow() {
  // These point at the map's own entries, so nothing may be added to glyphs_ while they are in
  // use. The glyph that caused the growth is not there yet; Place packs it afterwards.
  std::vector<AtlasGlyph*> drawn;
  std::vector<stbrp_rect> rects;
  for (auto& [key, glyph] : glyphs_) {
    if (glyph.size.x == 0) continue;
    stbrp_rect rect{};
    rect.id = static_cast<int>(drawn.size());
    rect.w = glyph.size.x + 2 * kPadding;
    rect.h = glyph.size.y + 2 * kPadding;
    rects.push_back(rect);
    drawn.push_back(&glyph);
  }
  int newWidth = width_;
  int newHeight = height_;
  while (newWidth < kMaxSide || newHeight < kMaxSide) {
    // From 256 x 256 the sizes tried are 512 x 256, then 512 x 512, and so on up to kMaxSide on
    // both sides.
    if (newWidth <= newHeight && newWidth < kMaxSide) {
      newWidth = std::min(newWidth * 2, kMaxSide);
    } else {
      newHeight = std::min(newHeight * 2, kMaxSide);
    }
    auto packed = std::make_unique<PackState>();
    packed->Reset(newWidth, newHeight);
    // A size that cannot hold all the old glyphs is dropped and the next one tried; no member has
    // changed yet, so failing altogether leaves the atlas as it was.
    if (!rects.empty() && !stbrp_pack_rects(&packed->context, rects.data(), static_cast<int>(rects.size()))) continue;
    std::vector<uint8_t> grown(static_cast<size_t>(newWidth) * newHeight, 0);
    for (const stbrp_rect& rect : rects) {
      AtlasGlyph& glyph = *drawn[static_cast<size_t>(rect.id)];
      const glm::ivec2 moved{rect.x + kPadding, rect.y + kPadding};
      // Reads with the old position and the old width_, so glyph.position changes only after its
      // rows are copied, and width_ only after the last glyph.
      for (int row = 0; row < glyph.size.y; ++row)
        std::copy_n(coverage_.begin() + static_cast<std::ptrdiff_t>(glyph.position.y + row) * width_ + glyph.position.x,
                    glyph.size.x, grown.begin() + static_cast<std::ptrdiff_t>(moved.y + row) * newWidth + moved.x);
      glyph.position = moved;
    }
    width_ = newWidth;
    height_ = newHeight;
    coverage_ = std::move(grown);
    pack_ = std::move(packed);
    ++version_;
    return true;
  }
  return false;
}

}  // namespace engine
