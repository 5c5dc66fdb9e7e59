// The forward renderer: draws a camera's view of plain draw items (mesh, material, matrix)
// with one directional light, then the screen-space sprite pass for the interface.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/camera.h"
#include "engine/render/cube_texture.h"
#include "engine/render/gl_object.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_pass.h"
#include "engine/render/texture.h"

namespace engine {

struct LightData {
  glm::vec3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels (from the sun down)
  glm::vec3 color{1.0f};                   // light colour
  float intensity = 1.0f;                  // multiplies the colour
  glm::vec3 ambient{0.3f};                 // added to every lit surface
  bool fog = false;                        // linear distance fog on lit surfaces
  glm::vec3 fogColor{0.8f, 0.85f, 0.9f};   // colour at full fog; a sky's "_HorizonColor" overrides it
  float fogStart = 50.0f;                  // distance where fog begins
  float fogEnd = 300.0f;                   // distance where fog is complete
};

// One thing to draw this frame. The pointers must stay valid until Render returns.
struct DrawItem {
  const Mesh* mesh = nullptr;          // what to draw
  const Material* material = nullptr;  // how it looks
  glm::mat4 model{1.0f};               // local to world
  glm::vec4 tint{1.0f};                // multiplies the material colour (car paint)
};

// Counters of the last frame: Render resets them, DrawSprites adds to them.
struct RenderStats {
  int drawCalls = 0;  // glDraw* calls, sky and sprites included
  int triangles = 0;  // triangles submitted
  int culled = 0;     // draw items skipped as outside the view
};

class Renderer {
 public:
  // Needs a current GL ES 3.0 context; null (with the reason in the log) when a built-in
  // shader does not compile.
  static std::unique_ptr<Renderer> Create();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  // Clears the bound framebuffer to the camera's clear colour, draws opaque items front to
  // back (grouped by shader, material and mesh), the sky, then transparent items back to
  // front. Items whose bounds are outside the view are skipped.
  void Render(const CameraData& camera, const LightData& light, std::span<const DrawItem> items);
  // Draws a second view into the camera's viewport (viewportOrigin, viewportSize) over what
  // the last Render drew: clears only that rectangle, adds to the frame's counters, and
  // leaves sprites drawing over the whole screen as before.
  void RenderInset(const CameraData& camera, const LightData& light, std::span<const DrawItem> items);
  // Draws interface quads in the order given over whatever is on screen, in pixels from the
  // top-left of the last Render's viewport (or SetScreenSize).
  void DrawSprites(std::span<const SpriteItem> sprites, SpriteBlend blend = SpriteBlend::Alpha);
  void SetScreenSize(glm::ivec2 size) { screenSize_ = size; }

  const RenderStats& stats() const { return stats_; }

 private:
  struct QueueEntry {
    const DrawItem* item;
    const Shader* shader;
    float distance;  // along the camera's forward axis
    int band;        // which power-of-two distance band the item is in
    std::uint64_t materialOrder;  // when its material was made
    std::uint64_t meshOrder;      // when its mesh was made
  };
  struct FrameState;

  Renderer() = default;
  void Draw(const CameraData& camera, const LightData& light, std::span<const DrawItem> items);
  const Shader* ShaderFor(const Material& material);
  // Hands the driver every built-in kind these items draw with that is not built yet, so that
  // a frame's new kinds compile together.
  void StartBuiltins(std::span<const DrawItem> items);
  void StartBuiltin(ShaderKind kind);  // unless it is built or started already
  const Shader* Builtin(ShaderKind kind);
  void CollectItems(const CameraData& camera, const LightData& light, std::span<const DrawItem> items);
  void DrawQueue(const std::vector<QueueEntry>& queue, FrameState& state);
  void DrawSky(const Material& sky, FrameState& state, float skyFloor);
  void UseShader(const Shader& shader, FrameState& state);
  void ApplyMaterial(const Material& material, const Shader& shader, const PropertyBlock* globals);
  void BindSamplers(const Material& material, const Shader& shader, const PropertyBlock* globals);

  // The built-in kinds, built when a frame first draws them; null where building failed (said once).
  std::array<std::optional<std::unique_ptr<Shader>>, 5> builtins_;
  std::array<std::optional<PendingShader>, 5> startedBuiltins_;
  int builtinsLeft_ = 5;  // kinds not yet built
  std::unique_ptr<Texture> white_;
  std::unique_ptr<CubeTexture> whiteCube_;
  // The game's own shaders, compiled on first use; null where compiling failed (said once).
  std::map<std::shared_ptr<const ShaderCode>, std::unique_ptr<Shader>> compiled_;
  std::unique_ptr<SpritePass> sprites_;
  GlObject emptyVertexArray_;
  std::vector<QueueEntry> opaque_;
  std::vector<QueueEntry> transparent_;
  RenderStats stats_;
  glm::ivec2 screenSize_{0, 0};
};

}  // namespace engine
