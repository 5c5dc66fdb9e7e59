// Draws the world each frame once it has a GL context: the enabled mesh renderers of active
// objects as Camera::main() sees them, with the scene's sky, light and fog, then a screen
// overlay (the interface) on top. Without a context it does nothing, so plain headless runs
// cost nothing.
//
// The interface module builds on this one, so the overlay is an interface here and the
// platform installs the pass that draws the interface (engine/platform/interface_overlay.h).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/render/flare_pass.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/screenshot.h"
#include "engine/render/static_batch.h"

namespace engine {

class Camera;

// Something drawn in screen space after the 3D view, over whatever it shows.
class ScreenOverlay {
 public:
  virtual ~ScreenOverlay() = default;
  virtual void Draw(World& world, Renderer& renderer, glm::ivec2 screenSize) = 0;
};

class RenderSystem final : public WorldSystem {
 public:
  // Ground cells of the static batch, metres: small enough that a track's far side is culled.
  static constexpr float kStaticCellSize = 60.0f;

  explicit RenderSystem(World& world) : world_(world) {}
  ~RenderSystem() override;
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  // Takes the context to draw into and makes the renderer on it; returns why not, or empty.
  std::string AttachContext(std::unique_ptr<GlContext> context);
  GlContext* context() const { return context_.get(); }
  bool hasContext() const { return renderer_ != nullptr; }
  void SetOverlay(std::unique_ptr<ScreenOverlay> overlay) { overlay_ = std::move(overlay); }
  // Off: frames are not drawn, only Capture draws (a headless run that wants its last frame).
  void SetDrawEachFrame(bool draw) { drawEachFrame_ = draw; }
  // On for a run that draws nothing at all (headless, with no picture wanted): the pictures
  // made for it then keep their size but not their pixels.
  void SetDrawsNothing(bool nothing) { drawsNothing_ = nothing; }
  bool drawsNothing() const { return drawsNothing_; }

  void Render() override;
  void OnSceneLoading() override;
  // Draws the world as it is now and reads the picture back, top row first; an empty image
  // without a context.
  Image Capture();

  // Counters of the last frame drawn.
  const RenderStats& stats() const { return stats_; }
  // How many times the static scenery has been merged (once per scene load, normally).
  int staticBatchBuilds() const { return staticBuilds_; }

 private:
  // The look of this system's world's scene (not that of whichever world is current).
  RenderSettings& settings() const { return world_.State<RenderSettings>(); }
  void DrawFrame();
  CameraData ViewOf(glm::ivec2 size) const;
  void CollectMoving(std::uint32_t cullingMask);
  void DrawInsets(glm::ivec2 size);
  void RebuildStaticBatchIfChanged(std::uint32_t cullingMask);

  World& world_;
  std::unique_ptr<GlContext> context_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<FlarePass> flares_;
  std::unique_ptr<ScreenOverlay> overlay_;
  bool drawEachFrame_ = true;
  bool drawsNothing_ = false;

  std::vector<DrawItem> items_;              // this frame's draw list, reused
  std::vector<DrawItem> insetItems_;         // an inset camera's draw list, reused
  std::vector<const Camera*> insets_;        // this frame's inset cameras, by depth
  std::vector<DrawItem> staticSources_;      // scenery as it was batched
  std::vector<std::shared_ptr<Material>> staticMaterials_;  // kept alive for the batch
  StaticBatch staticBatch_;
  unsigned staticVersion_ = ~0u;
  std::uint32_t staticMask_ = 0;
  int staticBuilds_ = 0;
  RenderStats stats_;
};

}  // namespace engine
