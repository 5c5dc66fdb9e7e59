// racer: the game's player program. Runs the game in a window, or headless for tests,
// benchmarks and bug reports.
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/racer/game_run.h"

int main(int argc, char** argv) {
  // Whatever goes wrong inside, the person who started the game gets a sentence and a
  // status, not an abort with a core dump.
  try {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return racer::Run(arguments);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "racer: internal error: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "racer: internal error\n");
  }
  return racer::kInternalError;
}
