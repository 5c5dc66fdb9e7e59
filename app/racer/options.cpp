/*
 * Turns the argument list into either a filled Options or a UsageStop with a message and exit
 * status. CLI11 writes flags straight into Options, while options with a value land in locals and
 * are copied over only if they were given. That keeps "not given" apart from any real value. The
 * size is the one value parsed by hand, after CLI11 has accepted the rest.
 */
#include "app/racer/options.h"

#include <CLI/CLI.hpp>

namespace racer {
namespace {

// "WxH" with both sides between 16 and 8192 pixels.
bool ParseSize(const std::string& text, int& width, int& height) {
  // "720x1280" splits at index 3 into "720" and "1280". std::stoi stops at the first non-digit, so
  // the used counts catch leftovers: "1280px" uses 4 of 6 characters and is refused. An empty or
  // overflowing side throws and ends as false too. The outputs may already be overwritten on
  // failure, so the caller must drop them.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    size_t usedW = 0, usedH = 0;
    const std::string w = text.substr(0, x), h = text.substr(x + 1);
    width = std::stoi(w, &usedW);
    height = std::stoi(h, &usedH);
    if (usedW != w.size() || usedH != h.size()) return false;
  } catch (const std::exception&) {
    return false;
  }
  return width >= 16 && width <= 8192 && height >= 16 && height <= 8192;
}

}  // namespace

std::variant<Options, UsageStop> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  CLI::App app{"racer: a casual 3D racing game for touch screens", "racer"};
  std::string scene, dataDir, input, events, screenshot, size;
  int64_t frames = 0;
  uint64_t seed = 0;
  app.add_flag("--headless", options.headless, "no window, no audio device; fixed 1/60 s frames, as fast as possible");
  auto* sceneOption = app.add_option("--scene", scene, "start in this scene (name or build index) instead of the boot scene");
  auto* framesOption = app.add_option("--frames", frames, "stop after N frames")->check(CLI::NonNegativeNumber);
  auto* seedOption = app.add_option("--seed", seed, "seed of the shared random generator (default: from the clock)");
  auto* dataOption = app.add_option("--data-dir", dataDir, "where saves live (default: the user's data folder)");
  auto* inputOption = app.add_option("--input", input, "scripted input, one event a line");
  auto* autoplayFlag = app.add_flag("--autoplay", options.autoplay, "a built-in driver plays the game");
  // Both would move the one finger at once.
  inputOption->excludes(autoplayFlag);
  auto* eventsOption = app.add_option("--events", events, "JSON Lines event log (a file, or - for standard output)");
  auto* shotOption = app.add_option("--screenshot", screenshot, "write a PNG of the last frame");
  auto* sizeOption = app.add_option("--size", size, "window or offscreen size, WxH (default: window 540x960, offscreen 720x1280)");
  app.add_flag("--mute", options.mute, "no sound");
  app.add_flag("--sdk-never-ready", options.sdkNeverReady, "the publisher SDK never reports ready (for tests)");

  // CLI11 takes the arguments of a vector from its back, so they go in last to first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    // Needs its own handler ahead of ParseError, its base class; otherwise --help would end with
    // status 2.
    return UsageStop{0, app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageStop{2, std::string("racer: ") + error.what() + "\nTry 'racer --help'."};
  }
  // An option tests true when it appeared on the command line, so --frames 0 sets a limit of 0
  // while leaving it out sets none.
  if (*sceneOption) options.scene = scene;
  if (*framesOption) options.frames = frames;
  if (*seedOption) options.seed = seed;
  if (*dataOption) options.dataDir = dataDir;
  if (*inputOption) options.inputPath = input;
  if (*eventsOption) options.eventsPath = events;
  if (*shotOption) options.screenshotPath = screenshot;
  if (*sizeOption) {
    if (!ParseSize(size, options.width, options.height))
      return UsageStop{2, "racer: --size '" + size + "': expected WxH, each between 16 and 8192 (for example 720x1280)"};
    // Lets a window tell a requested 720x1280 from the default of the same numbers, which it
    // replaces with its own size.
    options.sizeGiven = true;
  }
  return options;
}

}  // namespace racer
