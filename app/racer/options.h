// The racer program's command line: how to run (window or headless), where saves live, and
// what tests and tools need (scripted input, event log, screenshots).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace racer {

struct Options {
  bool headless = false;
  std::optional<std::string> scene;  // a name or a build index, as given
  std::optional<int64_t> frames;     // stop after this many frames
  std::optional<uint64_t> seed;      // default: from the clock
  std::optional<std::string> dataDir;
  std::optional<std::string> inputPath;
  bool autoplay = false;
  bool autosteer = false;  // the built-in driver steers in races only; the script presses the rest
  std::optional<std::string> eventsPath;  // "-" is standard output
  std::optional<std::string> screenshotPath;
  int width = 720;
  int height = 1280;
  bool sizeGiven = false;
  bool mute = false;
  bool sdkNeverReady = false;
  std::optional<int> digestEvery;  // a `digest` event every this many frames (headless)
};

// What went wrong with the command line, ready to print; the program then exits with `status`
// (0 for --help, 2 for a bad command line).
struct UsageStop {
  int status = 2;
  std::string message;
};

std::variant<Options, UsageStop> ParseOptions(const std::vector<std::string>& arguments);

}  // namespace racer
