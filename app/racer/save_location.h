// Where the desktop game keeps prefs.db, and opening it as the game's save store.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/store.h"

namespace racer {

// --data-dir when given, else $XDG_DATA_HOME/racer, else ~/.local/share/racer.
std::filesystem::path DataFolder(const std::optional<std::string>& dataDirOption);

// Empty when the folder can hold saves (it exists as a folder, or does not exist yet);
// otherwise the reason, for the command-line message.
std::string CheckDataFolder(const std::filesystem::path& folder);

// Opens prefs.db there as the game's store; each write also becomes a `store` event of the
// event log.
std::unique_ptr<engine::Store> OpenSaves(const std::filesystem::path& folder);

}  // namespace racer
