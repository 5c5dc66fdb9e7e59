// Turns the world's interface into the renderer's screen-space sprites, in draw order, and
// keeps a texture for each glyph atlas up to date with what the atlas holds. Elements below
// a UiRectMask are cut to its rect.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/sprite_pass.h"
#include "engine/render/texture.h"
#include "engine/ui/atlas_texture.h"
#include "engine/ui/ui_tree.h"

namespace engine {

class FontAtlas;
class GameObject;
class Renderer;
class World;

class UiRenderer {
 public:
  // The interface's sprites for a screen of `screenSize` pixels: images, then for each
  // text its shadow or outline and its characters. Colours carry the alpha groups' alpha.
  const std::vector<SpriteItem>& Build(World& world, glm::ivec2 screenSize);
  // Builds and draws over whatever the renderer drew last.
  void Draw(World& world, Renderer& renderer, glm::ivec2 screenSize);
  // The texture showing `atlas`, refreshed when the atlas changed.
  const Texture* AtlasTextureOf(const FontAtlas& atlas);
  const UiTree& tree() const { return tree_; }

 private:
  struct AtlasTextureEntry {
    const FontAtlas* atlas;
    AtlasTexture texture;
  };
  struct MaskRect {
    const GameObject* object;
    glm::vec4 rect;  // bottom-left x, y, width, height in pixels
  };
  void CollectMasks(World& world);
  // Sets the clip of the element's masks, if any are above it.
  void FindClip(const GameObject& object);
  void AddImage(const UiElement& element, float screenHeight);
  void AddText(const UiElement& element, float screenHeight);
  void AddQuad(const UiFrame& frame, glm::vec2 min, glm::vec2 max, const Texture* texture, glm::vec4 uvRect,
               glm::vec4 color, float screenHeight);

  UiTree tree_;
  std::vector<SpriteItem> sprites_;
  std::vector<AtlasTextureEntry> atlasTextures_;
  std::vector<MaskRect> masks_;  // this frame's enabled masks, reused
  bool clipped_ = false;         // the element being added lies below a mask
  glm::vec4 clip_{0.0f};         // the masks' common rect, as MaskRect::rect
};

}  // namespace engine
