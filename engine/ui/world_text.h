// Text drawn in the world: a flat block of characters on its object's local x-y plane that
// moves, turns and scales with the object, reads for a viewer looking along the object's
// forward (+z) axis, as a sign held up before it, and is hidden by what stands in front of
// it. It draws the interface's glyph atlas through a mesh renderer on its own object, which
// it adds when the object has none.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/atlas_texture.h"
#include "engine/ui/text_layout.h"

namespace engine {

class WorldText final : public Behaviour<WorldText> {
 public:
  std::string text;                                           // UTF-8; "\n" starts a new line
  float characterSize = 1.0f;                                 // the font's size in local units
  glm::vec4 color{1.0f};                                      // tint and alpha
  HorizontalAlign horizontalAlign = HorizontalAlign::Center;  // where the block lies across x = 0
  VerticalAlign verticalAlign = VerticalAlign::Middle;        // where the block lies across y = 0
  float lineSpacing = 1.0f;                                   // multiplies the font's line height
  int pixelSize = 64;                                         // how finely characters are drawn
  FontAtlas* font = nullptr;                                  // null: its world's FontAtlas::Default

  FontAtlas* atlas() const;

  void Awake() override;
  // Builds the mesh again when the text, its settings or the atlas's size changed, and brings
  // the atlas's texture up to date, so that the frame draws what was set during it.
  void LateUpdate() override;
  // The same, at once (the first frame needs no call: LateUpdate comes before drawing).
  void Refresh();

  const Mesh* mesh() const { return mesh_.get(); }
  const Material* material() const { return material_.get(); }

 private:
  struct BuiltFor {
    std::string text;
    float characterSize = 0.0f;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    float lineSpacing = 0.0f;
    int pixelSize = 0;
    const FontAtlas* atlas = nullptr;
    int atlasWidth = 0;
    int atlasHeight = 0;
  };
  bool UpToDate(const FontAtlas& atlas) const;
  void Build(FontAtlas& atlas);

  Handle<MeshRenderer> renderer_;
  std::shared_ptr<Mesh> mesh_;
  std::shared_ptr<Material> material_;
  std::shared_ptr<AtlasTexture> texture_;
  std::vector<PlacedGlyph> glyphs_;  // reused by each build
  BuiltFor built_;
  bool builtOnce_ = false;
};

}  // namespace engine
