#include "engine/ui/world_text.h"

#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/ui/font_atlas.h"

namespace engine {

void WorldText::Awake() {
  MeshRenderer* renderer = GetComponent<MeshRenderer>();
  if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
  renderer_ = renderer;
  // A copy of a text made from a template builds a mesh of its own, not the template's.
  mesh_ = std::make_shared<Mesh>();
  mesh_->name = "WorldText";
  material_ = std::make_shared<Material>(ShaderKind::UnlitTextured);
  material_->name = "WorldText";
  renderer->mesh = mesh_;
  renderer->material = material_;
  builtOnce_ = false;
}

FontAtlas* WorldText::atlas() const { return font ? font : FontAtlas::Default(gameObject()->world()); }

void WorldText::LateUpdate() { Refresh(); }

void WorldText::Refresh() {
  MeshRenderer* renderer = renderer_.get();
  FontAtlas* fontAtlas = atlas();
  if (!renderer || !fontAtlas || !mesh_) return;
  if (!UpToDate(*fontAtlas)) Build(*fontAtlas);
  const std::shared_ptr<Texture>& texture = texture_->Refresh(*fontAtlas);
  if (material_->GetTexture("_MainTex") != texture.get()) material_->SetTexture("_MainTex", texture);
  renderer->color = color;
}

bool WorldText::UpToDate(const FontAtlas& fontAtlas) const {
  // A grown atlas has packed its characters afresh, so every texture coordinate moved.
  return builtOnce_ && built_.atlas == &fontAtlas && built_.atlasWidth == fontAtlas.width() &&
         built_.atlasHeight == fontAtlas.height() && built_.text == text && built_.characterSize == characterSize &&
         built_.horizontal == horizontalAlign && built_.vertical == verticalAlign &&
         built_.lineSpacing == lineSpacing && built_.pixelSize == pixelSize;
}

void WorldText::Build(FontAtlas& fontAtlas) {
  if (!texture_ || built_.atlas != &fontAtlas) texture_ = fontAtlas.SharedTexture();
  glyphs_.clear();
  const bool drawable = std::isfinite(characterSize) && characterSize > 0.0f && pixelSize > 0;
  if (drawable) {
    // A rect of no size: the alignments then say where the block lies round the origin.
    TextSettings settings;
    settings.fontSize = static_cast<float>(pixelSize);
    settings.horizontal = horizontalAlign;
    settings.vertical = verticalAlign;
    settings.wrap = false;
    settings.lineSpacing = lineSpacing;
    LayoutText(fontAtlas, text, settings, glyphs_);
  }
  Mesh& mesh = *mesh_;
  mesh.positions.clear();
  mesh.normals.clear();
  mesh.uvs.clear();
  mesh.indices.clear();
  const float scale = drawable ? characterSize / static_cast<float>(pixelSize) : 0.0f;
  // Read after the layout, which may have grown the atlas.
  const glm::vec2 atlasSize(static_cast<float>(fontAtlas.width()), static_cast<float>(fontAtlas.height()));
  for (const PlacedGlyph& placed : glyphs_) {
    const glm::vec2 low = placed.min * scale;
    const glm::vec2 high = placed.max * scale;
    const glm::vec2 uvTop = glm::vec2(placed.glyph->position) / atlasSize;
    const glm::vec2 uvBottom = glm::vec2(placed.glyph->position + placed.glyph->size) / atlasSize;
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    // Clockwise from the bottom left, as seen from in front (from -z).
    mesh.positions.insert(mesh.positions.end(), {{low.x, low.y, 0.0f}, {low.x, high.y, 0.0f},
                                                 {high.x, high.y, 0.0f}, {high.x, low.y, 0.0f}});
    mesh.uvs.insert(mesh.uvs.end(), {{uvTop.x, uvBottom.y}, {uvTop.x, uvTop.y}, {uvBottom.x, uvTop.y},
                                     {uvBottom.x, uvBottom.y}});
    mesh.normals.insert(mesh.normals.end(), 4, glm::vec3(0.0f, 0.0f, -1.0f));
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + corner);
  }
  mesh.MarkDirty();
  built_ = {text, characterSize, horizontalAlign, verticalAlign, lineSpacing, pixelSize,
            &fontAtlas, fontAtlas.width(), fontAtlas.height()};
  builtOnce_ = true;
}

}  // namespace engine
