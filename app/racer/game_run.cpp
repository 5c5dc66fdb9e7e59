#include "app/racer/game_run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "app/autoplay/driver.h"
#include "app/racer/event_output.h"
#include "app/racer/options.h"
#include "app/racer/output_paths.h"
#include "app/racer/presentation.h"
#include "app/racer/save_location.h"
#include "app/racer/state_digest.h"
#include "engine/core/event_log.h"
#include "engine/core/printable_text.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/desktop_loop.h"
#include "engine/platform/headless_loop.h"
#include "engine/platform/standard_systems.h"
#include "engine/services/publisher_sdk.h"
#include "engine/store/prefs.h"
#include "scenes/scene_catalog.h"

namespace racer {
namespace {

// What the checks of the command line found, ready to run.
struct Checked {
  std::optional<engine::InputScript> script;
  int startScene = scenes::kBootScene;
  std::filesystem::path dataFolder;
};

// Everything from outside is checked before anything is written; returns the message to
// stop with, or empty.
std::string Check(const Options& options, const engine::World& world, Checked& checked) {
  if (options.inputPath) {
    auto loaded = engine::InputScript::Load(*options.inputPath);
    if (const auto* error = std::get_if<engine::ParseError>(&loaded))
      return "racer: --input '" + engine::Printable(*options.inputPath) + "': " + error->message;
    checked.script = std::move(std::get<engine::InputScript>(loaded));
  }
  if (options.scene) {
    const auto found = scenes::FindScene(world, *options.scene);
    if (!found) return "racer: --scene '" + engine::Printable(*options.scene) + "': no such scene";
    checked.startScene = *found;
  }
  checked.dataFolder = DataFolder(options.dataDir);
  if (std::string problem = CheckDataFolder(checked.dataFolder); !problem.empty()) return problem;
  return CheckOutputPlaces({options.eventsPath, options.screenshotPath, options.inputPath, checked.dataFolder});
}

// A path the file system cannot even look at (too long, a loop of links) is still a bad
// command line, said as one.
std::string CheckOrExplain(const Options& options, const engine::World& world, Checked& checked) {
  try {
    return Check(options, world, checked);
  } catch (const std::filesystem::filesystem_error& error) {
    return "racer: " + engine::Printable(error.what(), 400);
  }
}

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void PrintProgress(const engine::Scene& scene, const engine::World& world) {
  std::fprintf(stderr, "racer: frame %lld (%.2f s): scene %d \"%s\"\n", static_cast<long long>(world.time().frameCount),
               world.time().time, scene.buildIndex(), scene.name().c_str());
}

void Play(engine::World& world, const Options& options, engine::ScriptedInputSource* script, uint64_t seed) {
  autoplay::Driver driver(seed);
  std::function<void(int64_t)> beforeFrame;
  if (options.autoplay) beforeFrame = [&](int64_t) { driver.BeforeFrame(world, engine::CurrentInput()); };
  if (options.autosteer) beforeFrame = [&](int64_t) { driver.Steer(world, engine::CurrentInput()); };
  if (options.headless) {
    engine::HeadlessRun run;
    run.frameLimit = options.frames;
    run.script = script;
    run.beforeFrame = beforeFrame;
    std::optional<StateDigest> digest;
    if (options.digestEvery) {
      digest.emplace(*options.digestEvery);
      run.afterFrame = [&] { digest->AfterFrame(world); };
    }
    engine::RunHeadless(world, run);
    return;
  }
  engine::DesktopRun run;
  run.frameLimit = options.frames;
  run.script = script;
  run.beforeFrame = beforeFrame;
  run.hapticListener = [](std::string_view pattern) { engine::EventLog::Emit("haptic", {{"pattern", pattern}}); };
  // The first picture of the garage comes before the sound device, which can take a while.
  ScreenWatch watch(world);
  run.onScreen = [&] {
    if (!watch.GameShown()) return false;
    StartSound(world, options);
    return true;
  };
  engine::RunDesktop(world, run);
}

}  // namespace

int Run(const std::vector<std::string>& arguments) {
  const auto parsed = ParseOptions(arguments);
  if (const auto* stop = std::get_if<UsageStop>(&parsed)) {
    std::fprintf(stop->status == 0 ? stdout : stderr, "%s\n", stop->message.c_str());
    return stop->status;
  }
  const Options& options = std::get<Options>(parsed);

  engine::World world;
  engine::InstallStandardSystems(world);
  scenes::RegisterAll(world);

  Checked checked;
  if (std::string problem = CheckOrExplain(options, world, checked); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return kBadInput;
  }
  // A missing display is a problem with how the program was started, like a bad option.
  if (std::string problem = AttachScreen(world, options); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return kBadInput;
  }
  EventOutput events;
  if (options.eventsPath)
    if (std::string error = events.Open(*options.eventsPath); !error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return kBadInput;
    }

  InstallSaves(checked.dataFolder);
  const uint64_t seed = options.seed ? *options.seed : ClockSeed();
  engine::Random::InitState(seed);
  if (options.sdkNeverReady) engine::PublisherSdk::Of(world).SetReadyBehaviour(engine::ReadyBehaviour::Never);
  world.AddSceneLoadedListener([&world](const engine::Scene& scene) { PrintProgress(scene, world); });
  const glm::ivec2 screen = ScreenSize(world, options);
  engine::CurrentInput().SetScreenSize(screen.x, screen.y);
  MuteIfAsked(world, options);

  std::optional<engine::ScriptedInputSource> source;
  if (checked.script) source.emplace(std::move(*checked.script), screen.x, screen.y);
  world.LoadScene(checked.startScene);
  Play(world, options, source ? &*source : nullptr, seed);
  const bool shot = !options.screenshotPath || WriteScreenshot(world, *options.screenshotPath);
  events.Quit();
  engine::Prefs::Install(nullptr);  // closes prefs.db before the log is flushed
  if (std::string error = events.Close(); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return kOutputFailed;
  }
  return shot ? 0 : kOutputFailed;
}

}  // namespace racer
