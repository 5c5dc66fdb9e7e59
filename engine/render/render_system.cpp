/*
 * Draws a world frame by frame: it makes the world and the GL context current, refreshes the sun
 * and the static batch, gathers the moving renderers and the batch's items, then draws the main
 * view, flares, insets and overlay in that order. Render presents the result, while Capture reads
 * the pixels back instead. AttachContext has to succeed before either is used. Gathered items hold
 * raw pointers, so meshes and materials must stay alive until the draw is done.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera_component.h"
#include "engine/render/light_component.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

bool Drawable(const MeshRenderer& renderer, std::uint32_t cullingMask) {
  if (!renderer.mesh || !renderer.material) return false;
  const int layer = renderer.gameObject()->layer();
  // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
  // more is undefined. With mask 0b101, layer 2 passes and layer 1 does not.
  return layer >= 0 && layer < 32 && ((cullingMask >> layer) & 1u) != 0;
}

}  // namespace

RenderSystem::~RenderSystem() {
  // Every GL object here belongs to the context, so it must be current while they go.
  if (!context_) return;
  context_->MakeCurrent();
  overlay_.reset();
  staticBatch_ = StaticBatch{};
  flares_.reset();
  renderer_.reset();
}

std::string RenderSystem::AttachContext(std::unique_ptr<GlContext> context) {
  if (!context) return "no GL context";
  context->MakeCurrent();
  renderer_ = Renderer::Create();
  flares_ = FlarePass::Create();
  if (!renderer_ || !flares_) return "the built-in shaders do not compile on this GL driver";
  context_ = std::move(context);
  Screen::SetSize(world_, context_->Size());
  // A version the list is not expected to have, so the next frame builds the static batch for this
  // context.
  staticVersion_ = ~0u;
  return {};
}

void RenderSystem::Render() {
  if (!renderer_ || !drawEachFrame_) return;
  DrawFrame();
  context_->Present();
}

void RenderSystem::OnSceneLoading() { settings().Reset(); }

Image RenderSystem::Capture() {
  if (!renderer_) return {};
  DrawFrame();
  const glm::ivec2 size = context_->Size();
  return ReadPixels(size.x, size.y);
}

CameraData RenderSystem::ViewOf(glm::ivec2 size) const {
  const Camera* camera = Camera::main();
  // Without a camera the view keeps CameraData's defaults, but still gets the size, sky and ground
  // set below.
  CameraData view = camera ? camera->Data(size) : CameraData{};
  view.viewportSize = size;
  view.sky = settings().skybox.get();
  view.shaderGlobals = &settings().shaderGlobals;
  view.ground = settings().ground;
  return view;
}

void RenderSystem::DrawFrame() {
  // Camera::main and Light::main go by the current world, so this one is made current for the
  // frame and the caller's is put back at the end. If there was none, this one stays current.
  World* previous = World::Current();
  world_.MakeCurrent();
  context_->MakeCurrent();
  const glm::ivec2 size = context_->Size();
  Screen::SetSize(size);
  const Camera* camera = Camera::main();
  const std::uint32_t mask = camera ? camera->cullingMask : 0xFFFFFFFFu;
  if (const Light* sun = Light::main()) sun->ApplyTo(settings().light);
  // Has to precede CollectMoving, which appends the batch's items to the frame's list.
  RebuildStaticBatchIfChanged(mask);
  CollectMoving(mask);
  const CameraData view = ViewOf(size);
  renderer_->Render(view, settings().light, items_);
  // Before the insets, which clear the depth the flares are tested against.
  flares_->Draw(view, world_, Time::unscaledDeltaTime(), *renderer_);
  DrawInsets(size);
  if (overlay_) overlay_->Draw(world_, *renderer_, size);
  stats_ = renderer_->stats();
  if (previous) previous->MakeCurrent();
}

void RenderSystem::CollectMoving(std::uint32_t cullingMask) {
  items_.clear();
  for (const MeshRenderer* renderer : MovingRenderers::Of(world_).items()) {
    if (!Drawable(*renderer, cullingMask)) continue;
    items_.push_back({renderer->mesh.get(), renderer->material.get(),
                      renderer->transform().localToWorldMatrix(), renderer->color});
  }
  const auto batched = staticBatch_.items();
  items_.insert(items_.end(), batched.begin(), batched.end());
}

// Insets are small views of a few objects of their own (a corner picture of a car on show),
// so their items are gathered unbatched.
void RenderSystem::DrawInsets(glm::ivec2 size) {
  insets_.clear();
  for (const Camera* camera : EnabledList<Camera>::Of(world_).items())
    if (camera->IsInset() && camera->isActiveAndEnabled()) insets_.push_back(camera);
  // Lower depths are drawn first, so a higher one lands on top where insets overlap; equal depths
  // keep their list order.
  std::stable_sort(insets_.begin(), insets_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  for (const Camera* camera : insets_) {
    const glm::ivec4 pixels = camera->PixelRect(size);
    if (pixels.z <= 0 || pixels.w <= 0) continue;
    // The camera gets the inset's own size, not the screen's, and the origin then places the
    // picture.
    CameraData view = camera->Data({pixels.z, pixels.w});
    view.viewportOrigin = {pixels.x, pixels.y};
    view.shaderGlobals = &settings().shaderGlobals;
    insetItems_.clear();
    // Scenery is read from its list because the batch holds only what the main camera's mask lets
    // through, and an inset has its own mask.
    for (const auto renderers : {MovingRenderers::Of(world_).items(), SceneryRenderers::Of(world_).items()})
      for (const MeshRenderer* renderer : renderers)
        if (Drawable(*renderer, camera->cullingMask))
          insetItems_.push_back({renderer->mesh.get(), renderer->material.get(),
                                 renderer->transform().localToWorldMatrix(), renderer->color});
    renderer_->RenderInset(view, settings().light, insetItems_);
  }
}

void RenderSystem::RebuildStaticBatchIfChanged(std::uint32_t cullingMask) {
  const SceneryRenderers& scenery = SceneryRenderers::Of(world_);
  const unsigned version = scenery.version();
  // The mask counts as well as the version, since it decides which scenery goes into the batch.
  if (version == staticVersion_ && cullingMask == staticMask_) return;
  staticVersion_ = version;
  staticMask_ = cullingMask;
  staticSources_.clear();
  staticMaterials_.clear();
  for (const MeshRenderer* renderer : scenery.items()) {
    if (!Drawable(*renderer, cullingMask)) continue;
    staticSources_.push_back({renderer->mesh.get(), renderer->material.get(),
                              renderer->transform().localToWorldMatrix(), renderer->color});
    // Sharing ownership keeps these materials alive until the next rebuild, even if a renderer
    // swaps its own for another.
    staticMaterials_.push_back(renderer->material);
  }
  staticBatch_ = StaticBatch::Build(staticSources_, kStaticCellSize);
  ++staticBuilds_;
}

}  // namespace engine
