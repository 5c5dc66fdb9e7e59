// The engine's console log: what components print for developers, captured by tests
// and copied into the event log. Nothing here is ever shown to a player.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);

// A receiver of console lines. Sinks are called in the order they were added. A sink added
// while a world is current hears that world's lines and goes with it; one added outside any
// world hears every line.
using LogSink = std::function<void(LogLevel, std::string_view)>;

class Debug {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void Write(LogLevel level, std::string_view text);

  // Returns an id for RemoveSink, which is called with the same world current.
  static int AddSink(LogSink sink);
  static void RemoveSink(int id);
};

// Collects every console line of the world current when it was made (every line, if none
// was) while it lives; tests read `lines` to check what was logged.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
  };
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  bool Contains(std::string_view fragment) const;
  void Clear() { lines_.clear(); }

 private:
  std::vector<Line> lines_;
  int sink_;
};

}  // namespace engine
