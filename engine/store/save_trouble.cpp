#include "engine/store/save_trouble.h"

#include <utility>

namespace engine {

void SaveTrouble::Report(LogLevel level, std::string_view line, std::string_view playerWords) {
  Debug::Write(level, line);
  if (const Listener& listener = Current()) listener(level, line, playerWords);
}

void SaveTrouble::SetListener(Listener listener) { Current() = std::move(listener); }

SaveTrouble::Listener& SaveTrouble::Current() {
  static Listener listener;
  return listener;
}

}  // namespace engine
