/*
 * Picks the backend for a desktop run: the folder lock is tried first, then the database file. A
 * lock held by another copy or a failed open falls back to memory, filled by a read-only pass over
 * the file.
 */
#include "engine/store/desktop_store.h"

#include <system_error>

#include "engine/core/log.h"
#include "engine/store/folder_lock.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/save_trouble.h"
#include "engine/store/sqlite_store_backend.h"

namespace engine {

namespace {

// The session plays on from what the file holds, when it can be read, and writes nothing.
// `inUse`: another copy of the game is writing the file.
std::unique_ptr<StoreBackend> InMemory(const std::filesystem::path& folder, const std::string& why, bool inUse) {
  SaveTrouble::Report(LogLevel::Error, "store: " + why + "; this session keeps its saves in memory only",
                      kCannotSaveWords);
  // While another copy writes the file, it must not be read as unchanging.
  auto saved = SqliteStoreBackend::ReadOnly(folder / SqliteStoreBackend::kFileName, !inUse);
  return std::make_unique<MemoryStoreBackend>(saved ? std::move(*saved) : StoreEntries());
}

}  // namespace

std::unique_ptr<StoreBackend> OpenDesktopStoreBackend(const std::filesystem::path& folder) {
  std::error_code error;
  // The lock file needs this folder; a failure goes unreported here, as Open tries again and
  // returns the reason.
  std::filesystem::create_directories(folder, error);
  FolderLock::Attempt lock = FolderLock::Take(folder);
  if (lock.outcome == FolderLock::Outcome::TakenByAnother) {
    return InMemory(folder, "another copy of the game is using " + folder.string(), true);
  }
  if (lock.outcome == FolderLock::Outcome::Unavailable) {
    Debug::LogWarning("store: cannot tell whether another copy of the game uses the folder (" + lock.problem + ")");
  }
  std::string problem;
  auto file_backend = SqliteStoreBackend::Open(folder, &problem);
  if (!file_backend) {
    return InMemory(folder, "saves cannot be written in " + folder.string() + " (" + problem + ")", false);
  }
  // Left in this local, the lock would be released on return while the backend still has the file
  // open.
  if (lock.lock) file_backend->KeepLock(std::move(*lock.lock));
  return file_backend;
}

}  // namespace engine
