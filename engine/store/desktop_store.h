// The saves of a desktop run: prefs.db in the data folder, or, when no file there can be
// used, memory for this session so that the game still runs.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/store_backend.h"

namespace engine {

std::unique_ptr<StoreBackend> OpenDesktopStoreBackend(const std::filesystem::path& folder);

}  // namespace engine
