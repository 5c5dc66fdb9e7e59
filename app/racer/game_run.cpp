/*
 * Turns a command line into an exit status: a usage stop or failed start prints its message and
 * ends early.
 */
#include "app/racer/game_run.h"

#include <cstdio>

#include "app/racer/desktop_platform.h"
#include "app/racer/options.h"
#include "app/startup/game.h"

namespace racer {

int Run(const std::vector<std::string>& arguments) {
  const auto parsed = ParseOptions(arguments);
  if (const auto* stop = std::get_if<UsageStop>(&parsed)) {
    std::fprintf(stop->status == 0 ? stdout : stderr, "%s\n", stop->message.c_str());
    return stop->status;
  }
  // The platform keeps a reference to the Options inside `parsed`, so `parsed` must outlive it.
  DesktopPlatform platform(std::get<Options>(parsed));
  startup::Game game;
  if (std::string problem = game.Start(platform); !problem.empty()) {
    std::fprintf(stderr, "%s\n", problem.c_str());
    return kBadInput;
  }
  return platform.Finish(game.world());
}

}  // namespace racer
