#include "engine/core/log.h"

#include <utility>

#include "engine/core/world.h"

namespace engine {
namespace {

struct SinkEntry {
  int id;
  LogSink sink;
};

struct LogSinks {
  std::vector<SinkEntry> entries;
};

// Ids are unique across worlds, so a removal with another world current removes nothing.
int nextSinkId = 1;

// The sinks added outside any world: a tool's, or the browser console's, added before the
// game's world is made. They hear the lines of every world.
LogSinks& OutsideAnyWorld() {
  static LogSinks sinks;
  return sinks;
}

// The sinks added while a world was current hear only that world's lines, and go with it.
LogSinks& Sinks() {
  if (World* world = World::Current()) return world->State<LogSinks>();
  return OutsideAnyWorld();
}

// A sink may remove itself while being called: walk a copy.
void Tell(const LogSinks& sinks, LogLevel level, std::string_view text) {
  const std::vector<SinkEntry> entries = sinks.entries;
  for (const auto& entry : entries) entry.sink(level, text);
}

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
  LogSinks& own = Sinks();
  Tell(own, level, text);
  if (&own != &OutsideAnyWorld()) Tell(OutsideAnyWorld(), level, text);
}

int Debug::AddSink(LogSink sink) {
  const int id = nextSinkId++;
  Sinks().entries.push_back({id, std::move(sink)});
  return id;
}

void Debug::RemoveSink(int id) {
  std::erase_if(Sinks().entries, [id](const SinkEntry& e) { return e.id == id; });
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
