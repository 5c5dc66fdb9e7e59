// Where the --events log goes: a file or standard output, one JSON object a line, and the
// engine's sources wired into it (console lines, quit).
#pragma once

#include <cstdio>
#include <string>

namespace racer {

class EventOutput {
 public:
  EventOutput() = default;
  EventOutput(const EventOutput&) = delete;
  EventOutput& operator=(const EventOutput&) = delete;
  ~EventOutput();

  // Opens the destination; returns an error text, or empty on success.
  std::string Open(const std::string& path);
  void Quit();
  // Flushes and closes the log; returns why it could not all be written (a full disk, a
  // device that takes nothing), or empty. Nothing more is written after a first failure.
  std::string Close();

 private:
  void Write(const std::string& line);
  void Detach();

  std::FILE* file_ = nullptr;
  std::string path_;
  bool owned_ = false;
  int logSink_ = 0;
  int writeError_ = 0;  // errno of the first failed write
};

}  // namespace racer
