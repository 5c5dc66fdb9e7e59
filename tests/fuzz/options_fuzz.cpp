// The command line: any words, split at NUL bytes, are refused with a message or read as
// options within their stated limits; nothing throws past the parser.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/racer/options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Starting with one empty word means that n NUL bytes give n + 1 words, and empty input still
  // gives one. The loop stops on reaching 65 words, the last of them empty.
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size && arguments.size() <= 64; ++i) {
    if (data[i] == 0)
      arguments.emplace_back();
    else
      arguments.back() += static_cast<char>(data[i]);
  }
  const auto parsed = racer::ParseOptions(arguments);
  if (const auto* stop = std::get_if<racer::UsageStop>(&parsed)) {
    // A stop must explain itself and carry status 0 or 2; any other status traps.
    if (stop->message.empty() || (stop->status != 0 && stop->status != 2)) __builtin_trap();
    return 0;
  }
  const auto& options = std::get<racer::Options>(parsed);
  const bool sizeOutOfRange = options.width < 16 || options.width > 8192 || options.height < 16 || options.height > 8192;
  // Optional limits are checked only when a value is present, so leaving the option out passes.
  const bool framesOutOfRange = options.frames && (*options.frames < 0 || *options.frames > 1000000000);
  const bool digestOutOfRange = options.digestEvery && (*options.digestEvery < 1 || *options.digestEvery > 1000000);
  // True only for a path that was given but is empty; an absent one is fine.
  const auto empty = [](const std::optional<std::string>& value) { return value && value->empty(); };
  if (sizeOutOfRange || framesOutOfRange || digestOutOfRange || empty(options.eventsPath) ||
      empty(options.screenshotPath) || empty(options.inputPath) || empty(options.dataDir))
    __builtin_trap();
  return 0;
}
