#include "app/racer/desktop_platform.h"

#include <chrono>
#include <cstdio>

#include "app/racer/game_run.h"
#include "app/racer/presentation.h"
#include "app/racer/save_location.h"
#include "app/racer/state_digest.h"
#include "engine/core/event_log.h"
#include "engine/input/input_system.h"
#include "engine/platform/desktop_loop.h"
#include "engine/platform/headless_loop.h"
#include "engine/services/publisher_sdk.h"
#include "engine/services/recording_haptics.h"
#include "engine/store/prefs.h"

namespace racer {
namespace {

void LogHaptic(std::string_view pattern) { engine::EventLog::Emit("haptic", {{"pattern", pattern}}); }

void PrintProgress(const engine::Scene& scene, const engine::World& world) {
  std::fprintf(stderr, "racer: frame %lld (%.2f s): scene %d \"%s\"\n", static_cast<long long>(world.time().frameCount),
               world.time().time, scene.buildIndex(), scene.name().c_str());
}

// The moment the frame just run, the game's first picture after boot, was shown, on the system
// clock: whoever started the program can tell how long the window took to show the game.
void SayOnScreen(const engine::World& world) {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  std::fprintf(stderr, "racer: frame %lld (%.2f s): on screen at %.6f s of the system clock\n",
               static_cast<long long>(world.time().frameCount - 1), world.time().time,
               std::chrono::duration<double>(sinceEpoch).count());
}

// What the headless and the window loop are both told: when to stop, and who touches.
template <typename LoopRun>
LoopRun Frames(const Options& options, engine::ScriptedInputSource* script, std::function<void()> drive) {
  LoopRun run;
  run.frameLimit = options.frames;
  run.script = script;
  if (drive) run.beforeFrame = [drive = std::move(drive)](int64_t) { drive(); };
  return run;
}

void PlayHeadless(engine::World& world, const Options& options, engine::ScriptedInputSource* script,
                  std::function<void()> drive) {
  auto run = Frames<engine::HeadlessRun>(options, script, std::move(drive));
  std::optional<StateDigest> digest;
  if (options.digestEvery) {
    digest.emplace(*options.digestEvery);
    run.afterFrame = [&] { digest->AfterFrame(world); };
  }
  engine::RunHeadless(world, run);
}

void PlayInWindow(engine::World& world, const Options& options, engine::ScriptedInputSource* script,
                  std::function<void()> drive) {
  auto run = Frames<engine::DesktopRun>(options, script, std::move(drive));
  run.hapticListener = LogHaptic;
  // The first picture of the garage comes before the sound device, which can take a while.
  ScreenWatch watch(world);
  run.onScreen = [&] {
    if (!watch.GameShown()) return false;
    SayOnScreen(world);
    StartSound(world, options);
    return true;
  };
  engine::RunDesktop(world, run);
}

}  // namespace

std::string DesktopPlatform::Plan(const engine::World& world, startup::StartPlan& plan) {
  if (std::string problem = CheckStart(options_, world, checked_); !problem.empty()) return problem;
  plan.seed = options_.seed;
  plan.scene = checked_.startScene;
  if (options_.autoplay) plan.driving = startup::Driving::Autoplay;
  if (options_.autosteer) plan.driving = startup::Driving::Autosteer;
  return {};
}

// The event log opens once the screen is there, so a run that cannot be shown (no display,
// a missing driver: a problem with how the program was started) writes nothing.
std::string DesktopPlatform::AttachScreen(engine::World& world) {
  if (std::string problem = racer::AttachScreen(world, options_); !problem.empty()) return problem;
  if (options_.eventsPath) return events_.Open(*options_.eventsPath);
  return {};
}

std::unique_ptr<engine::Store> DesktopPlatform::OpenStore() { return OpenSaves(checked_.dataFolder); }

std::unique_ptr<engine::Haptics> DesktopPlatform::MakeHaptics() {
  return std::make_unique<engine::RecordingHaptics>(LogHaptic);
}

void DesktopPlatform::PrepareRun(engine::World& world) {
  if (options_.sdkNeverReady) engine::PublisherSdk::Of(world).SetReadyBehaviour(engine::ReadyBehaviour::Never);
  world.AddSceneLoadedListener([&world](const engine::Scene& scene) { PrintProgress(scene, world); });
  const glm::ivec2 screen = ScreenSize(world, options_);
  engine::CurrentInput().SetScreenSize(screen.x, screen.y);
  MuteIfAsked(world, options_);
  if (checked_.script) script_.emplace(std::move(*checked_.script), screen.x, screen.y);
}

void DesktopPlatform::Run(engine::World& world, std::function<void()> drive) {
  PrepareRun(world);
  engine::ScriptedInputSource* script = script_ ? &*script_ : nullptr;
  if (options_.headless) return PlayHeadless(world, options_, script, std::move(drive));
  PlayInWindow(world, options_, script, std::move(drive));
}

int DesktopPlatform::Finish(engine::World& world) {
  const bool shot = !options_.screenshotPath || WriteScreenshot(world, *options_.screenshotPath);
  events_.Quit();
  engine::Prefs::Install(nullptr);  // closes prefs.db before the log is flushed
  if (std::string error = events_.Close(); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kOutputFailed;
  }
  return shot ? 0 : kOutputFailed;
}

}  // namespace racer
