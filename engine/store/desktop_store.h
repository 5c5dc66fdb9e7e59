// The saves of a desktop run: prefs.db in the data folder, or, when that file cannot be
// written (another copy of the game holds the folder, no permission, no room for a fresh
// file), memory for this session, starting from what the file holds when it can be read,
// so that the game still runs and the file is left as it is. Either way is said as save
// trouble.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/store_backend.h"

namespace engine {

std::unique_ptr<StoreBackend> OpenDesktopStoreBackend(const std::filesystem::path& folder);

}  // namespace engine
