#include "app/web/web_platform.h"

#include "app/web/web_page.h"
#include "app/web/web_state.h"
#include "engine/core/log.h"
#include "engine/platform/web_audio.h"
#include "engine/platform/web_canvas.h"
#include "engine/platform/web_haptics.h"
#include "engine/platform/web_loop.h"
#include "engine/render/render_system.h"
#include "engine/store/web_store_backend.h"
#include "engine/ui/font_atlas.h"
#include "scenes/scene_catalog.h"

namespace racer_web {
namespace {

constexpr const char* kCanvas = "#canvas";

}  // namespace

// An address naming no scene of the game opens the game as usual, from the boot scene.
std::string WebPlatform::Plan(const engine::World& world, startup::StartPlan& plan) {
  plan.seed = SeedFromPage();
  if (AutoplayFromPage()) plan.driving = startup::Driving::Autoplay;
  const std::string wanted = SceneFromPage();
  if (wanted.empty()) return {};
  if (const auto found = scenes::FindScene(world, wanted)) {
    plan.scene = *found;
  } else {
    engine::Debug::LogWarning("?scene=" + wanted + ": no such scene, starting as usual");
  }
  return {};
}

// The baked font is read before the WebGL context is made: in a fresh browser the GPU process
// is still busy with its own first frames while the page loads, and making the context waits
// for it, so work that needs no GL is best done in that time.
std::string WebPlatform::AttachScreen(engine::World& world) {
  engine::FontAtlas::SetDefault(engine::FontAtlas::FromBaked(DataFromPage()));
  engine::GlContextResult context = engine::CreateWebGlContext(kCanvas);
  if (!context.context) return context.error;
  if (std::string error = world.GetSystem<engine::RenderSystem>()->AttachContext(std::move(context.context));
      !error.empty())
    return "This browser cannot draw the game: " + error;
  return {};
}

std::unique_ptr<engine::Store> WebPlatform::OpenStore() {
  return std::make_unique<engine::Store>(std::make_unique<engine::WebStoreBackend>());
}

std::unique_ptr<engine::Haptics> WebPlatform::MakeHaptics() { return std::make_unique<engine::WebHaptics>(); }

std::unique_ptr<engine::AudioOutput> WebPlatform::MakeAudioOutput() {
  return std::make_unique<engine::WebAudioOutput>();
}

void WebPlatform::Run(engine::World& world, std::function<void()> drive) {
  ExposeState(world, drive);
  engine::WebRun run;
  run.canvas = kCanvas;
  run.beforeFrame = std::move(drive);
  run.afterFrame = [&world](int64_t) { TellFrameShown(world); };
  engine::RunWeb(world, std::move(run));
}

}  // namespace racer_web
