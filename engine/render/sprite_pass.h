// The screen-space pass for the interface: textured, coloured quads in pixel coordinates,
// batched into one dynamic vertex buffer and one draw call per run of the same texture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/gl_object.h"
#include "engine/render/shader.h"

namespace engine {

class Texture;

// How sprites meet what is under them: straight alpha over it (the interface), or added onto
// it (glows, which only ever brighten the picture).
enum class SpriteBlend { Alpha, Add };

// Colours are straight (not premultiplied) alpha: a texel's colour is blended by its alpha.
struct SpriteItem {
  const Texture* texture = nullptr;          // null draws a plain coloured rectangle
  glm::vec2 position{0.0f};                  // where the pivot lands, pixels from top-left
  glm::vec2 size{0.0f};                      // width and height in pixels
  glm::vec2 pivot{0.0f};                     // 0..1 inside the quad; (0,0) is its top-left
  float rotation = 0.0f;                     // radians, clockwise on screen, about the pivot
  glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // u0, v0 (top-left), u1, v1 (bottom-right)
  glm::vec4 color{1.0f};                     // multiplies the texture
};

class SpritePass {
 public:
  SpritePass(std::unique_ptr<Shader> shader, const Texture& white);
  // Returns the number of draw calls made.
  int Draw(std::span<const SpriteItem> sprites, glm::ivec2 screenSize, SpriteBlend blend = SpriteBlend::Alpha);

 private:
  struct Vertex {
    glm::vec2 position;
    glm::vec2 uv;
    glm::vec4 color;
  };
  void AppendQuad(const SpriteItem& sprite);
  void GrowIndices(std::size_t spriteCount);
  void Flush(const Texture& texture, std::size_t firstSprite, std::size_t spriteCount);

  std::unique_ptr<Shader> shader_;
  const Texture& white_;
  GlObject vertexArray_;
  GlObject vertexBuffer_;
  GlObject indexBuffer_;
  std::size_t indexCapacity_ = 0;  // sprites the index buffer holds
  std::vector<Vertex> vertices_;   // reused every frame
};

}  // namespace engine
