// Putting a save file the game cannot use out of the way without losing it: it is renamed
// beside the original with the time it was found, together with its journal companions.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// "prefs.db.damaged-20261223-030512" (UTC) for counter 1, then "...-030512-2", "-3" ...
std::string DamagedFileName(const std::string& file_name, std::time_t when, int counter);

// Renames `file` and its -wal, -shm and -journal companions (when present) to the first
// damaged name for which none of the new names exists yet. Returns the new path of `file`,
// or nothing when a rename failed (already logged).
std::optional<std::filesystem::path> MoveAsideDamagedFile(const std::filesystem::path& file,
                                                          std::time_t when);

}  // namespace engine
