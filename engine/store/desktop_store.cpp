/*
 * Picks the save backend for a desktop run: when SqliteStoreBackend::Open gives null, having
 * logged the cause, an in-memory one takes its place, so callers need no null check.
 */
#include "engine/store/desktop_store.h"

#include "engine/core/log.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/sqlite_store_backend.h"

namespace engine {

std::unique_ptr<StoreBackend> OpenDesktopStoreBackend(const std::filesystem::path& folder) {
  if (auto file_backend = SqliteStoreBackend::Open(folder)) return file_backend;
  Debug::LogError("store: saves cannot be written in " + folder.string() +
                  "; this session keeps them in memory only");
  return std::make_unique<MemoryStoreBackend>();
}

}  // namespace engine
