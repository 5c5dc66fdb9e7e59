/*
 * Hands each console line to the registered sinks, synchronously and in order. The sinks sit in
 * one process-wide list and are removed by id; LogCapture is such a sink, registered for exactly
 * as long as the object lives.
 */
#include "engine/core/log.h"

#include <utility>

namespace engine {
namespace {

struct SinkEntry {
  int id;
  LogSink sink;
};

std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}

int next_sink_id = 1;

}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Debug::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Debug::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Debug::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Debug::Write(LogLevel level, std::string_view text) {
  // A sink may remove itself while being called: walk a copy of the ids.
  const auto sinks = Sinks();
  // The copy holds the callables too: a sink removed midway by another still gets this line, and
  // one added midway first hears the next.
  for (const auto& entry : sinks) entry.sink(level, text);
}

int Debug::AddSink(LogSink sink) {
  const int id = next_sink_id++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

void Debug::RemoveSink(int id) {
  auto& sinks = Sinks();
  std::erase_if(sinks, [id](const SinkEntry& e) { return e.id == id; });
}

// The sink keeps a pointer to this object, so the capture must stay at one address. lines_ is
// declared before sink_ and is therefore built before lines can arrive.
LogCapture::LogCapture()
    : sink_(Debug::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

bool LogCapture::Contains(std::string_view fragment) const {
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
