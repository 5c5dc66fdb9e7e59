/*
 * Turns the command line's options into a CheckedStart, or into the one message that stops the
 * program. CheckStart wraps Check, which takes the input script, the start scene, the data folder
 * and the output places in that order and returns at the first problem. Empty text means that the
 * run may start.
 */
#include "app/racer/start_checks.h"

#include <variant>

#include "app/racer/output_paths.h"
#include "app/racer/save_location.h"
#include "engine/core/printable_text.h"

namespace racer {
namespace {

// After a refusal `checked` may be half filled: a script that loaded well stays in it when the
// scene named after it is unknown.
std::string Check(const Options& options, const engine::World& world, CheckedStart& checked) {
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

}  // namespace

// A path the file system cannot even look at (too long, a loop of links) is still a bad
// command line, said as one.
std::string CheckStart(const Options& options, const engine::World& world, CheckedStart& checked) {
  try {
    return Check(options, world, checked);
  } catch (const std::filesystem::filesystem_error& error) {
    return "racer: " + engine::Printable(error.what(), 400);
  }
}

}  // namespace racer
