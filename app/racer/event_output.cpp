/*
 * Routes the game's events to a file or standard output. Open picks the destination, then hooks up
 * the event sink, a console-log sink and recording haptics, the last two feeding EventLog::Emit.
 * The destructor detaches both sinks before it lets go of the file.
 */
#include "app/racer/event_output.h"

#include <cerrno>
#include <cstring>

#include "engine/core/event_log.h"
#include "engine/core/log.h"
#include "engine/services/recording_haptics.h"
#include "engine/services/services.h"

namespace racer {

std::string EventOutput::Open(const std::string& path) {
  if (path == "-") {
    file_ = stdout;
  } else {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return "racer: --events '" + path + "': " + std::strerror(errno);
    // Stays false for stdout, so the destructor flushes that stream but never closes it.
    owned_ = true;
  }
  std::FILE* out = file_;
  engine::EventLog::SetSink([out](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
  });
  logSink_ = engine::Debug::AddSink([](engine::LogLevel level, std::string_view text) {
    engine::EventLog::Emit("log", {{"level", std::string_view(engine::LogLevelName(level))}, {"text", text}});
  });
  engine::Services::SetHaptics(std::make_unique<engine::RecordingHaptics>(
      [](std::string_view pattern) { engine::EventLog::Emit("haptic", {{"pattern", pattern}}); }));
  return {};
}

void EventOutput::Quit() { engine::EventLog::Emit("quit"); }

EventOutput::~EventOutput() {
  // Null when Open never ran or fopen failed; in both cases no sink was added.
  if (!file_) return;
  engine::Debug::RemoveSink(logSink_);
  engine::EventLog::ClearSink();
  std::fflush(file_);
  if (owned_) std::fclose(file_);
}

}  // namespace racer
