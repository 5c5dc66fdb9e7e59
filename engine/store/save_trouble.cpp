/*
 * Writes a problem to the log and passes it to a listener, by default the one kept with the
 * current world's saves.
 */
#include "engine/store/save_trouble.h"

#include <utility>

#include "engine/store/world_saves.h"

namespace engine {

void SaveTrouble::Report(LogLevel level, std::string_view line, std::string_view playerWords) {
  Report(Current(), level, line, playerWords);
}

void SaveTrouble::Report(const Listener& listener, LogLevel level, std::string_view line,
                         std::string_view playerWords) {
  Debug::Write(level, line);
  // An unset or null listener is an empty function, and calling it would throw.
  if (listener) listener(level, line, playerWords);
}

void SaveTrouble::SetListener(Listener listener) { CurrentSaves().troubleListener = std::move(listener); }

const SaveTrouble::Listener& SaveTrouble::Current() { return CurrentSaves().troubleListener; }

}  // namespace engine
