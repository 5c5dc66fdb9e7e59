// Draws a world's lens flares over the 3D view just drawn, while the depth buffer still
// holds the scene: asks the GPU whether each flare's centre is in sight, fades the flare
// towards the answer, and adds the glows onto the picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gl_object.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

class LensFlare;
class World;

class FlarePass {
 public:
  // Null, with the reason in the log, when its shader does not compile.
  static std::unique_ptr<FlarePass> Create();

  // `seconds` since the frame drawn before, for the fades.
  void Draw(const CameraData& camera, World& world, float seconds, Renderer& renderer);

 private:
  FlarePass() = default;
  // Whether the flare's centre passed the depth test, as far as the GPU has answered.
  bool Seen(LensFlare& flare, const CameraData& camera, const glm::mat4& viewProjection);
  void Ask(LensFlare& flare, const CameraData& camera, const glm::mat4& viewProjection);
  void AddSprites(const LensFlare& flare, glm::vec2 centre, glm::vec2 screen);

  std::unique_ptr<Shader> point_;
  GlObject emptyVertexArray_;
  std::unique_ptr<Texture> glow_;
  std::vector<SpriteItem> sprites_;  // this frame's glows, reused
};

}  // namespace engine
