// The checks of everything a run takes from outside (the input script, the start scene, the
// save folder, the places written to), made before anything is opened or written.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/racer/options.h"
#include "engine/core/world.h"
#include "engine/input/input_script.h"
#include "scenes/scene_catalog.h"

namespace racer {

// What the checks of the command line found, ready to run.
struct CheckedStart {
  std::optional<engine::InputScript> script;
  int startScene = scenes::kBootScene;
  std::filesystem::path dataFolder;
};

// Empty when the run can start as asked, with `checked` filled in; otherwise the message
// the program stops with. `world` knows the game's scenes.
std::string CheckStart(const Options& options, const engine::World& world, CheckedStart& checked);

}  // namespace racer
