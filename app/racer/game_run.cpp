#include "app/racer/game_run.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "app/racer/event_output.h"
#include "app/racer/options.h"
#include "app/racer/save_location.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/headless_loop.h"
#include "engine/platform/standard_systems.h"
#include "engine/services/publisher_sdk.h"
#include "engine/store/prefs.h"
#include "scenes/scene_catalog.h"

namespace racer {
namespace {

struct Failure {
  std::string message;
};

// The scene to start in: a build index or a name from the catalog.
std::optional<int> ResolveScene(const engine::World& world, const std::string& wanted) {
  for (const auto& entry : world.scenes())
    if (entry.name == wanted || std::to_string(entry.buildIndex) == wanted) return entry.buildIndex;
  return std::nullopt;
}

std::optional<Failure> CheckWritableParent(const std::string& option, const std::string& path) {
  const std::filesystem::path parent = std::filesystem::absolute(path).parent_path();
  std::error_code error;
  if (!std::filesystem::is_directory(parent, error))
    return Failure{"racer: " + option + " '" + path + "': folder " + parent.string() + " does not exist"};
  return std::nullopt;
}

uint64_t ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

void PrintProgress(const engine::Scene& scene, const engine::World& world) {
  std::fprintf(stderr, "racer: frame %lld (%.2f s): scene %d \"%s\"\n", static_cast<long long>(world.time().frameCount),
               world.time().time, scene.buildIndex(), scene.name().c_str());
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

  // Everything from outside is checked before anything is written.
  std::optional<engine::InputScript> script;
  if (options.inputPath) {
    auto loaded = engine::InputScript::Load(*options.inputPath);
    if (const auto* error = std::get_if<engine::ParseError>(&loaded)) {
      std::fprintf(stderr, "racer: --input '%s': %s\n", options.inputPath->c_str(), error->message.c_str());
      return 2;
    }
    script = std::move(std::get<engine::InputScript>(loaded));
  }
  int startScene = scenes::kBootScene;
  if (options.scene) {
    const auto found = ResolveScene(world, *options.scene);
    if (!found) {
      std::fprintf(stderr, "racer: --scene '%s': no such scene\n", options.scene->c_str());
      return 2;
    }
    startScene = *found;
  }
  const std::filesystem::path dataFolder = DataFolder(options.dataDir);
  if (std::string problem = CheckDataFolder(dataFolder); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return 2;
  }
  for (const auto& [option, path] : {std::pair{"--screenshot", options.screenshotPath}, {"--events", options.eventsPath}})
    if (path && *path != "-")
      if (auto failure = CheckWritableParent(option, *path)) {
        std::fprintf(stderr, "%s\n", failure->message.c_str());
        return 2;
      }

  EventOutput events;
  if (options.eventsPath)
    if (std::string error = events.Open(*options.eventsPath); !error.empty()) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 2;
    }

  InstallSaves(dataFolder);
  if (!options.headless)
    std::fprintf(stderr, "racer: the game window is not built yet; running headless (pass --headless to be explicit)\n");
  engine::Random::InitState(options.seed ? *options.seed : ClockSeed());
  engine::PublisherSdk::Api().Reset();
  if (options.sdkNeverReady) engine::PublisherSdk::Api().SetReadyBehaviour(engine::ReadyBehaviour::Never);
  world.AddSceneLoadedListener([&world](const engine::Scene& scene) { PrintProgress(scene, world); });
  engine::CurrentInput().SetScreenSize(options.width, options.height);

  std::optional<engine::ScriptedInputSource> source;
  if (script) source.emplace(std::move(*script), options.width, options.height);
  engine::HeadlessRun run;
  run.frameLimit = options.frames;
  run.script = source ? &*source : nullptr;
  world.LoadScene(startScene);
  engine::RunHeadless(world, run);
  events.Quit();
  engine::Prefs::Install(nullptr);  // closes prefs.db before the log is flushed
  return 0;
}

}  // namespace racer
