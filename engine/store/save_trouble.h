// Problems with the saves that the player must hear of, not only developers: a file moved
// aside, saves kept in memory, a save waiting to be written, another copy of the game on the
// same folder. Each goes to the log (and so to the event log) and to the listener the program
// set for the world, which says it on standard error and shows the player's words once on screen.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/log.h"

namespace engine {

// What the player is shown for a problem, in words a player understands.
inline constexpr std::string_view kCannotSaveWords = "Progress can't be saved right now";
inline constexpr std::string_view kStartedAfreshWords =
    "Saved progress could not be read, so the game starts afresh";

class SaveTrouble {
 public:
  // `line` is the log's text; `playerWords` what the screen may show.
  using Listener = std::function<void(LogLevel level, std::string_view line, std::string_view playerWords)>;

  // Logs `line` and tells the current world's listener, if one is set.
  static void Report(LogLevel level, std::string_view line, std::string_view playerWords);
  // The same, to `listener`.
  static void Report(const Listener& listener, LogLevel level, std::string_view line, std::string_view playerWords);
  // Sets the current world's listener; null stops telling anyone but the log.
  static void SetListener(Listener listener);
  // The current world's listener (or the one kept for code outside any world). A store keeps
  // it, so that what it says while its world closes still reaches that world's listener.
  static const Listener& Current();
};

}  // namespace engine
