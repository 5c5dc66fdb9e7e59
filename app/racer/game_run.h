// One run of the game from a command line: checks everything that comes from outside first,
// then builds the world, plays it, and reports.
#pragma once

#include <string>
#include <vector>

namespace racer {

// The process exit statuses besides 0 for a normal run.
inline constexpr int kOutputFailed = 1;   // the event log or the screenshot could not be written
inline constexpr int kBadInput = 2;       // a bad command line, an unreadable or malformed input
inline constexpr int kInternalError = 70; // a fault of the program itself

// Returns the process exit status.
int Run(const std::vector<std::string>& arguments);

}  // namespace racer
