/*
 * Flattens the interface tree into one list of sprites, rebuilt on each Build. The tree is
 * collected first, then texts are laid out and mask rects gathered, and only then are elements
 * turned into quads in tree order. Before an element is added, the clip of the masks above it is
 * left in shared state, which AddQuad reads for its quads. Layout units with y up become pixels
 * with y down at the last step. The returned list is a member, so the next Build overwrites it.
 */
#include "engine/ui/ui_renderer.h"

#include <array>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_rect_mask.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

// Where copies of a text go to draw its effect, in layout units.
int EffectOffsets(const UiText& text, std::array<glm::vec2, 8>& offsets) {
  if (text.effect == TextEffect::Shadow) {
    offsets[0] = text.effectDistance;
    return 1;
  }
  if (text.effect != TextEffect::Outline) return 0;
  const float d = std::abs(text.effectDistance.x);
  // Eight copies ring the text at the same step on both axes; the y of effectDistance plays no
  // part in an outline.
  offsets = {glm::vec2{-d, -d}, {0.0f, -d}, {d, -d}, {-d, 0.0f}, {d, 0.0f}, {-d, d}, {0.0f, d}, {d, d}};
  return 8;
}

}  // namespace

const Texture* UiRenderer::AtlasTextureOf(const FontAtlas& atlas) {
  AtlasTextureEntry* entry = nullptr;
  for (AtlasTextureEntry& existing : atlasTextures_)
    if (existing.atlas == &atlas) entry = &existing;
  if (!entry) entry = &atlasTextures_.emplace_back(AtlasTextureEntry{&atlas, {}});
  // Entries are matched by the atlas's address, and the refresh runs on each request, so callers
  // should ask after layout has finished adding glyphs.
  return entry->texture.Refresh(atlas).get();
}

const std::vector<SpriteItem>& UiRenderer::Build(World& world, glm::ivec2 screenSize) {
  sprites_.clear();
  tree_.Collect(world, glm::vec2(screenSize));
  // Lay every text out before drawing any, so that an atlas that grows for a later text
  // has settled before texture coordinates are read.
  for (const UiElement& element : tree_.elements())
    if (element.text) element.text->Layout(element.frame, element.canvas->scaleFactor());
  CollectMasks(world);
  const float screenHeight = static_cast<float>(screenSize.y);
  for (const UiElement& element : tree_.elements()) {
    FindClip(*element.object);
    if (element.image) AddImage(element, screenHeight);
    if (element.text) AddText(element, screenHeight);
  }
  // Clears the last element's clip, so it does not outlive this pass.
  clipped_ = false;
  return sprites_;
}

void UiRenderer::CollectMasks(World& world) {
  masks_.clear();
  for (const UiRectMask* mask : EnabledList<UiRectMask>::Of(world).items()) {
    const GameObject& object = *mask->gameObject();
    if (object.destroyed() || !mask->isActiveAndEnabled()) continue;
    if (const UiRect* rect = object.GetComponent<UiRect>()) masks_.push_back({&object, rect->GetWorldRect()});
  }
}

void UiRenderer::FindClip(const GameObject& object) {
  clipped_ = false;
  if (masks_.empty()) return;
  // The walk starts at the object itself, so a mask also cuts an image or text on its own object.
  for (const Transform* at = &object.transform(); at; at = at->parent()) {
    for (const MaskRect& mask : masks_) {
      if (mask.object != at->gameObject()) continue;
      if (!clipped_) {
        clip_ = mask.rect;
        clipped_ = true;
        continue;
      }
      // Nested masks: only what lies inside every one of them shows.
      const glm::vec2 low = glm::max(glm::vec2(clip_), glm::vec2(mask.rect));
      const glm::vec2 high = glm::min(glm::vec2(clip_) + glm::vec2(clip_.z, clip_.w),
                                      glm::vec2(mask.rect) + glm::vec2(mask.rect.z, mask.rect.w));
      // Masks spanning x 0..100 and 50..200 leave 50..100. With 0..100 and 150..200 the difference
      // is -50, clamped to a width of 0, which ClipQuad then rejects.
      clip_ = {low, glm::max(high - low, glm::vec2(0.0f))};
    }
  }
}

void UiRenderer::Draw(World& world, Renderer& renderer, glm::ivec2 screenSize) {
  renderer.DrawSprites(Build(world, screenSize));
}

void UiRenderer::AddImage(const UiElement& element, float screenHeight) {
  const UiImage& image = *element.image;
  const ImageQuad quad = image.ComputeQuad(element.frame);
  glm::vec4 color = image.drawColor();
  color.a *= element.group.alpha;
  AddQuad(element.frame, quad.min, quad.max, image.texture, quad.uvRect, color, screenHeight);
}

void UiRenderer::AddText(const UiElement& element, float screenHeight) {
  UiText& text = *element.text;
  FontAtlas* atlas = text.atlas();
  if (!atlas) return;
  const Texture* texture = AtlasTextureOf(*atlas);
  const glm::vec2 atlasSize(static_cast<float>(atlas->width()), static_cast<float>(atlas->height()));
  // Build has already laid this text out with the same frame and scale, so this normally returns
  // the stored glyphs without touching the atlas whose size and texture were just read.
  const std::vector<PlacedGlyph>& glyphs = text.Layout(element.frame, element.canvas->scaleFactor());
  std::array<glm::vec2, 8> offsets{};
  const int copies = EffectOffsets(text, offsets);
  const glm::vec2 origin = element.frame.min;
  auto addGlyphs = [&](glm::vec2 shift, glm::vec4 color) {
    color.a *= element.group.alpha;
    for (const PlacedGlyph& placed : glyphs) {
      // Atlas pixels become fractions of its size: a glyph starting at pixel 64 of a 512 wide
      // atlas gets u 0.125.
      const glm::vec2 low = glm::vec2(placed.glyph->position) / atlasSize;
      const glm::vec2 high = glm::vec2(placed.glyph->position + placed.glyph->size) / atlasSize;
      AddQuad(element.frame, origin + placed.min + shift, origin + placed.max + shift, texture,
              {low.x, low.y, high.x, high.y}, color, screenHeight);
    }
  };
  // The effect copies go in first so that the text itself is drawn over them.
  for (int i = 0; i < copies; ++i) addGlyphs(offsets[static_cast<std::size_t>(i)], text.effectColor);
  addGlyphs({0.0f, 0.0f}, text.color);
}

void UiRenderer::AddQuad(const UiFrame& frame, glm::vec2 min, glm::vec2 max, const Texture* texture,
                         glm::vec4 uvRect, glm::vec4 color, float screenHeight) {
  // Size is measured along the quad's own axes and the turn is passed on separately, so a turned
  // quad is not swollen to its screen bounds.
  glm::vec2 size = (max - min) * frame.screenScale();
  if (size.x <= 0.0f || size.y <= 0.0f || color.a <= 0.0f) return;
  glm::vec2 centre = frame.ToScreen((min + max) * 0.5f);
  if (clipped_) {
    // ClipQuad works on axis-aligned rects, so exact cutting is kept for quads turned by less than
    // 0.0001 radians.
    if (std::abs(frame.screenRotation()) < 1e-4f) {
      glm::vec4 rect{centre - 0.5f * size, size};
      if (!ClipQuad(clip_, rect, uvRect)) return;
      size = {rect.z, rect.w};
      // Cutting one side shifts the middle, so the centre is taken again: 0..100 cut to 40..100
      // moves it from 50 to 70.
      centre = glm::vec2(rect) + 0.5f * size;
    } else if (centre.x < clip_.x || centre.y < clip_.y || centre.x > clip_.x + clip_.z || centre.y > clip_.y + clip_.w) {
      return;  // a turned quad shows whole while its centre is inside the mask
    }
  }
  SpriteItem sprite;
  sprite.texture = texture;
  // Flips y about the screen height: a centre 100 pixels above the bottom of a 1280 high screen is
  // placed at 1180.
  sprite.position = {centre.x, screenHeight - centre.y};
  sprite.size = size;
  sprite.pivot = {0.5f, 0.5f};
  // Layout turns count counter-clockwise; the sprite pass counts clockwise.
  sprite.rotation = -frame.screenRotation();
  sprite.uvRect = uvRect;
  sprite.color = color;
  sprites_.push_back(sprite);
}

}  // namespace engine
