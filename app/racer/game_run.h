// One run of the game from a command line: checks everything that comes from outside first,
// then builds the world, plays it, and reports.
#pragma once

#include <string>
#include <vector>

namespace racer {

// Returns the process exit status: 0 after a normal run, 2 for a bad command line or input.
int Run(const std::vector<std::string>& arguments);

}  // namespace racer
