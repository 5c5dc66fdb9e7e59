/*
 * Draws sprites in span order, so later ones lie over earlier ones. Each becomes four vertices
 * computed on the CPU, all uploaded together, and neighbours with the same texture share a draw
 * call. The index pattern depends only on the sprite count, so its buffer is kept between draws
 * and rebuilt when too small. Draw leaves blending off and no vertex array bound, but depth
 * testing, depth writes and culling also stay off for whatever draws next.
 */
#include "engine/render/sprite_pass.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace engine {

// The white texture is held by reference and must outlive the pass.
SpritePass::SpritePass(std::unique_ptr<Shader> shader, const Texture& white)
    : shader_(std::move(shader)),
      white_(white),
      vertexArray_(MakeGlVertexArray()),
      vertexBuffer_(MakeGlBuffer()),
      indexBuffer_(MakeGlBuffer()) {
  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  // The vertex array remembers this binding, so binding the vertex array in Draw brings the
  // indices back too.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
  auto attribute = [](GLuint location, GLint components, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 2, offsetof(Vertex, position));
  attribute(1, 2, offsetof(Vertex, uv));
  attribute(2, 4, offsetof(Vertex, color));
  glBindVertexArray(0);
}

void SpritePass::AppendQuad(const SpriteItem& sprite) {
  float cosine = std::cos(sprite.rotation);
  float sine = std::sin(sprite.rotation);
  // Corners in the order top-left, top-right, bottom-right, bottom-left.
  const glm::vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const glm::vec2& corner : corners) {
    // With size (100, 20) and pivot (0.5, 0.5) the top-left corner is (-50, -10); a quarter turn
    // takes it to (10, -50), up and to the right.
    glm::vec2 local = (corner - sprite.pivot) * sprite.size;
    // y grows downwards on screen, so this turns clockwise as seen by the player.
    glm::vec2 turned(local.x * cosine - local.y * sine, local.x * sine + local.y * cosine);
    glm::vec2 uv(corner.x == 0 ? sprite.uvRect.x : sprite.uvRect.z,
                 corner.y == 0 ? sprite.uvRect.y : sprite.uvRect.w);
    vertices_.push_back({sprite.position + turned, uv, sprite.color});
  }
}

void SpritePass::GrowIndices(std::size_t spriteCount) {
  if (spriteCount <= indexCapacity_) return;
  // At least doubles, so a slowly growing interface seldom rebuilds: from 100, a need for 101
  // gives 200.
  indexCapacity_ = std::max(spriteCount, indexCapacity_ * 2);
  std::vector<std::uint32_t> indices;
  indices.reserve(indexCapacity_ * 6);
  for (std::uint32_t quad = 0; quad < indexCapacity_; ++quad) {
    // Two triangles share the diagonal from top-left to bottom-right: quad 2 starts at vertex 8
    // and gives 8, 9, 10, 8, 10, 11.
    std::uint32_t first = quad * 4;
    for (std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(first + corner);
  }
  // This binding goes into the bound vertex array, so Draw binds its own before calling here.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               GL_STATIC_DRAW);
}

void SpritePass::Flush(const Texture& texture, std::size_t firstSprite, std::size_t spriteCount) {
  texture.Bind(0);
  // The offset is in bytes: a run from sprite 3 starts at 3 * 6 * 4 = 72.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(spriteCount * 6), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstSprite * 6 * sizeof(std::uint32_t)));
}

int SpritePass::Draw(std::span<const SpriteItem> sprites, glm::ivec2 screenSize, SpriteBlend blend) {
  if (sprites.empty()) return 0;
  vertices_.clear();
  for (const SpriteItem& sprite : sprites) AppendQuad(sprite);

  glViewport(0, 0, screenSize.x, screenSize.y);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  if (blend == SpriteBlend::Add) {
    // Adds the colour scaled by its alpha and leaves the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // Alpha has its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 =
    // 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glUseProgram(shader_->program());
  glUniform2f(shader_->standard().screenSize, static_cast<float>(screenSize.x),
              static_cast<float>(screenSize.y));
  // Unit 0 is the one Flush binds to.
  glUniform1i(shader_->Location("_MainTex"), 0);

  glBindVertexArray(vertexArray_.name());
  GrowIndices(sprites.size());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  // A fresh store each frame lets the driver keep drawing from last frame's copy.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_DYNAMIC_DRAW);

  int drawCalls = 0;
  std::size_t runStart = 0;
  auto textureOf = [this](const SpriteItem& sprite) -> const Texture& {
    return sprite.texture != nullptr ? *sprite.texture : white_;
  };
  // Runs one step past the end to flush the last run; the size test comes first, so sprites[size]
  // is not read. Textures A, A, B give runs (0, 2) and (2, 1).
  for (std::size_t i = 1; i <= sprites.size(); ++i) {
    if (i == sprites.size() || &textureOf(sprites[i]) != &textureOf(sprites[runStart])) {
      Flush(textureOf(sprites[runStart]), runStart, i - runStart);
      ++drawCalls;
      runStart = i;
    }
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
  return drawCalls;
}

}  // namespace engine
