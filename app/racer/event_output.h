// Where the --events log goes: a file or standard output, one JSON object a line, and the
// engine's sources wired into it (console lines, haptics, quit).
#pragma once

#include <cstdio>
#include <string>

namespace racer {

class EventOutput {
 public:
  // Opens the destination; returns an error text, or empty on success.
  std::string Open(const std::string& path);
  ~EventOutput();
  void Quit();

 private:
  std::FILE* file_ = nullptr;
  bool owned_ = false;
  int logSink_ = 0;
};

}  // namespace racer
