/*
 * Routes the engine's event lines, and console lines repackaged as `log` events, into one C
 * stream. Open installs two sinks, one of which captures this object, so Close or the destructor
 * removes them before the stream goes away. The first write error is kept and reported only by
 * Close; the destructor cleans up silently.
 */
#include "app/racer/event_output.h"

#include <cerrno>
#include <cstring>

#include "engine/core/event_log.h"
#include "engine/core/log.h"
#include "engine/core/printable_text.h"

namespace racer {

std::string EventOutput::Open(const std::string& path) {
  path_ = path;
  if (path == "-") {
    file_ = stdout;
  } else {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) return "racer: --events '" + engine::Printable(path) + "': " + std::strerror(errno);
    owned_ = true;
  }
  engine::EventLog::SetSink([this](const std::string& line) { Write(line); });
  logSink_ = engine::Debug::AddSink([](engine::LogLevel level, std::string_view text) {
    engine::EventLog::Emit("log", {{"level", std::string_view(engine::LogLevelName(level))}, {"text", text}});
  });
  return {};
}

void EventOutput::Write(const std::string& line) {
  if (writeError_ != 0) return;
  // A short write need not set errno, so it is cleared first and EIO stands in when it stays 0.
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF)
    writeError_ = errno != 0 ? errno : EIO;
}

void EventOutput::Quit() { engine::EventLog::Emit("quit"); }

void EventOutput::Detach() {
  engine::Debug::RemoveSink(logSink_);
  engine::EventLog::ClearSink();
}

std::string EventOutput::Close() {
  if (!file_) return {};
  Detach();
  errno = 0;
  if (std::fflush(file_) != 0 && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  // Standard output is flushed above but left open, since owned_ is set only for a file opened
  // here.
  if (owned_ && std::fclose(file_) != 0 && writeError_ == 0) writeError_ = errno != 0 ? errno : EIO;
  file_ = nullptr;
  if (writeError_ == 0) return {};
  return "racer: --events '" + engine::Printable(path_) + "': the event log could not be written: " + std::strerror(writeError_);
}

EventOutput::~EventOutput() {
  if (!file_) return;
  Detach();
  std::fflush(file_);
  if (owned_) std::fclose(file_);
}

}  // namespace racer
