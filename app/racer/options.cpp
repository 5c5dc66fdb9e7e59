#include "app/racer/options.h"

#include <CLI/CLI.hpp>

#include "engine/core/printable_text.h"

namespace racer {
namespace {

// Beyond any run anyone waits for (about six months of frames), and far from overflow.
constexpr uint64_t kMostFrames = 1000000000;
constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;
constexpr uint64_t kMostDigestFrames = 1000000;

// A whole number in plain decimal digits, with no sign, spaces, leading zeros or other base,
// from `low` to `high`: what a person means by a number on a command line, nothing the C
// library would also take (octal, hex, wrapped negatives).
std::optional<uint64_t> ParseWhole(const std::string& text, uint64_t low, uint64_t high) {
  if (text.empty() || text.size() > 20 || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  uint64_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - '0');
    if (value > (UINT64_MAX - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  if (value < low || value > high) return std::nullopt;
  return value;
}

std::string WholeNumberExpected(const std::string& option, const std::string& text, uint64_t low, uint64_t high) {
  return "racer: " + option + " '" + engine::Printable(text) + "': takes a whole number from " + std::to_string(low) + " to " +
         std::to_string(high) + ", in plain decimal digits";
}

// "WxH", each side a whole number of pixels from 16 to 8192.
bool ParseSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  const auto w = ParseWhole(text.substr(0, x), kSmallestSide, kLargestSide);
  const auto h = ParseWhole(text.substr(x + 1), kSmallestSide, kLargestSide);
  if (!w || !h) return false;
  width = static_cast<int>(*w);
  height = static_cast<int>(*h);
  return true;
}

// Options whose value is a name: an empty one is a mistake of quoting, not a name.
struct NamedValue {
  const char* option;
  CLI::Option* given;
  const std::string* value;
  const char* expected;
};

}  // namespace

std::variant<Options, UsageStop> ParseOptions(const std::vector<std::string>& arguments) {
  Options options;
  CLI::App app{"racer: a casual 3D racing game for touch screens", "racer"};
  std::string scene, dataDir, input, events, screenshot, size, frames, seed, digest;
  app.add_flag("--headless", options.headless, "no window, no audio device; fixed 1/60 s frames, as fast as possible");
  auto* sceneOption = app.add_option("--scene", scene, "start in this scene (name or build index) instead of the boot scene");
  auto* framesOption = app.add_option("--frames", frames, "stop after N frames (0 to 1000000000)");
  auto* seedOption = app.add_option("--seed", seed, "seed of the shared random generator (default: from the clock)");
  auto* dataOption = app.add_option("--data-dir", dataDir, "where saves live (default: the user's data folder)");
  auto* inputOption = app.add_option("--input", input, "scripted input, one event a line");
  auto* autoplayFlag = app.add_flag("--autoplay", options.autoplay, "a built-in driver plays the game");
  auto* autosteerFlag = app.add_flag("--autosteer", options.autosteer,
                                     "the built-in driver steers in races and presses nothing else");
  // Both would move the one finger at once. The steering driver lifts its finger off a race
  // that is over, so a script can press the buttons around the races it drives.
  inputOption->excludes(autoplayFlag);
  autosteerFlag->excludes(autoplayFlag);
  auto* eventsOption = app.add_option("--events", events, "JSON Lines event log (a file, or - for standard output)");
  auto* shotOption = app.add_option("--screenshot", screenshot, "write a PNG of the last frame");
  auto* sizeOption = app.add_option("--size", size, "window or offscreen size, WxH (default: window 540x960, offscreen 720x1280)");
  auto* digestOption = app.add_option("--digest", digest, "a digest event of the race's state every N frames (1 to 1000000)");
  app.add_flag("--mute", options.mute, "no sound");
  app.add_flag("--sdk-never-ready", options.sdkNeverReady, "the publisher SDK never reports ready (for tests)");

  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    return UsageStop{0, app.help()};
  } catch (const CLI::ParseError& error) {
    return UsageStop{2, "racer: " + engine::Printable(error.what(), 400) + "\nTry 'racer --help'."};
  }
  const NamedValue named[] = {
      {"--scene", sceneOption, &scene, "a scene name or build index"},
      {"--data-dir", dataOption, &dataDir, "a folder"},
      {"--input", inputOption, &input, "a file"},
      {"--events", eventsOption, &events, "a file, or - for standard output"},
      {"--screenshot", shotOption, &screenshot, "a file"},
  };
  for (const NamedValue& value : named)
    if (*value.given && value.value->empty())
      return UsageStop{2, std::string("racer: ") + value.option + " is empty: it takes " + value.expected};
  if (*framesOption) {
    const auto parsed = ParseWhole(frames, 0, kMostFrames);
    if (!parsed) return UsageStop{2, WholeNumberExpected("--frames", frames, 0, kMostFrames)};
    options.frames = static_cast<int64_t>(*parsed);
  }
  if (*seedOption) {
    options.seed = ParseWhole(seed, 0, UINT64_MAX);
    if (!options.seed) return UsageStop{2, WholeNumberExpected("--seed", seed, 0, UINT64_MAX)};
  }
  if (*digestOption) {
    const auto parsed = ParseWhole(digest, 1, kMostDigestFrames);
    if (!parsed) return UsageStop{2, WholeNumberExpected("--digest", digest, 1, kMostDigestFrames)};
    // Only headless frames are the same length in every run, and a digest goes into the log.
    if (!options.headless || !*eventsOption)
      return UsageStop{2, "racer: --digest needs --headless and --events: it writes the state of fixed frames into the event log"};
    options.digestEvery = static_cast<int>(*parsed);
  }
  if (*sceneOption) options.scene = scene;
  if (*dataOption) options.dataDir = dataDir;
  if (*inputOption) options.inputPath = input;
  if (*eventsOption) options.eventsPath = events;
  if (*shotOption) options.screenshotPath = screenshot;
  if (*sizeOption) {
    if (!ParseSize(size, options.width, options.height))
      return UsageStop{2, "racer: --size '" + engine::Printable(size) + "': takes WxH, each a whole number of pixels from " +
                              std::to_string(kSmallestSide) + " to " + std::to_string(kLargestSide) +
                              " (for example 720x1280)"};
    options.sizeGiven = true;
  }
  return options;
}

}  // namespace racer
