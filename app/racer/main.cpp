// racer: the game's player program. Runs the game in a window, or headless for tests,
// benchmarks and bug reports.
#include <string>
#include <vector>

#include "app/racer/game_run.h"
#include "app/racer/options.h"

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return racer::Run(arguments);
}
