// racer in a phone's browser: the page loads this, main() sets the game up and hands the
// frames to the browser's animation callbacks. Saves live in the page's localStorage, the
// interface font comes baked in the data the page downloads, and sound waits for the first touch.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/autoplay/driver.h"
#include "app/web/web_page.h"
#include "app/web/web_state.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/save_trouble_notice.h"
#include "engine/platform/standard_systems.h"
#include "engine/platform/web_audio.h"
#include "engine/platform/web_canvas.h"
#include "engine/platform/web_haptics.h"
#include "engine/platform/web_loop.h"
#include "engine/render/render_system.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/services.h"
#include "engine/store/prefs.h"
#include "engine/store/web_store_backend.h"
#include "engine/ui/font_atlas.h"
#include "scenes/scene_catalog.h"

namespace {

constexpr const char* kCanvas = "#canvas";

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

}  // namespace

int main() {
  racer_web::SendLogToConsole();
  // The world lives as long as the page: the browser keeps running frames after main returns.
  static engine::World world;
  engine::InstallStandardSystems(world);
  scenes::RegisterAll(world);

  engine::GlContextResult context = engine::CreateWebGlContext(kCanvas);
  if (!context.context) {
    racer_web::TellFailure(context.error);
    return 0;
  }
  if (std::string error = world.GetSystem<engine::RenderSystem>()->AttachContext(std::move(context.context));
      !error.empty()) {
    racer_web::TellFailure("This browser cannot draw the game: " + error);
    return 0;
  }

  engine::FontAtlas::SetDefault(engine::FontAtlas::FromBaked(racer_web::DataFromPage()));
  // The log already reaches the browser's console; the player sees the words on the page.
  engine::TellSaveTroubleToPlayer("racer", false);
  engine::Prefs::Install(std::make_unique<engine::Store>(std::make_unique<engine::WebStoreBackend>()));
  engine::Services::SetHaptics(std::make_unique<engine::WebHaptics>());
  world.GetSystem<engine::AudioSystem>()->SetOutput(std::make_unique<engine::WebAudioOutput>());
  engine::Random::InitState(racer_web::SeedFromPage().value_or(ClockSeed()));
  static autoplay::Driver driver;
  std::function<void()> beforeFrame;
  if (racer_web::AutoplayFromPage()) beforeFrame = [] { driver.BeforeFrame(world, engine::CurrentInput()); };
  racer_web::ExposeState(world, beforeFrame);

  // An address naming no scene of the game opens the game as usual, from the boot scene.
  const std::string wanted = racer_web::SceneFromPage();
  const std::optional<int> start = wanted.empty() ? std::nullopt : scenes::FindScene(world, wanted);
  if (!wanted.empty() && !start) engine::Debug::LogWarning("?scene=" + wanted + ": no such scene, starting as usual");
  world.LoadScene(start.value_or(scenes::kBootScene));
  engine::WebRun run;
  run.canvas = kCanvas;
  run.beforeFrame = std::move(beforeFrame);
  run.afterFrame = [](int64_t) { racer_web::TellFrameShown(world); };
  engine::RunWeb(world, std::move(run));
  return 0;
}
