// Saves on desktop: one SQLite file, prefs.db, in the player's data folder. Every commit is
// one transaction, on disk (write-ahead log, full sync) before the call returns, so a
// killed game keeps everything it had saved and nothing half of a change that belongs together.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/folder_lock.h"
#include "engine/store/sqlite_database.h"
#include "engine/store/store_backend.h"

namespace engine {

class SqliteStoreBackend final : public StoreBackend {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // Opens or creates folder/prefs.db, creating the folder and its parents if needed. A
  // damaged file is moved aside (see damaged_file.h) and a fresh one started, reported as
  // save trouble. Null when no usable file could be had; the reason is logged and, when
  // asked for, put in `problem`.
  static std::unique_ptr<SqliteStoreBackend> Open(const std::filesystem::path& folder,
                                                  std::string* problem = nullptr);

  // What an existing file holds, read without changing it (a file another copy of the game
  // is using, or one this user may not write; `untouched` as for OpenPrefsReadOnly);
  // nothing when it cannot be read (logged).
  static std::optional<StoreEntries> ReadOnly(const std::filesystem::path& file, bool untouched);

  StoreEntries LoadAll() override;
  // One transaction; the write-ahead log is folded back into the file after each.
  std::optional<std::string> Commit(const StoreChanges& changes) override;

  // Held for as long as the file is in use (see folder_lock.h).
  void KeepLock(FolderLock lock) { lock_.emplace(std::move(lock)); }

  const std::filesystem::path& file() const { return file_; }
  // The open connection, for tests and tools that check its settings.
  sqlite3* connection() const { return database_.get(); }

 private:
  SqliteStoreBackend(std::filesystem::path file, SqliteDatabase database);
  std::optional<std::string> PutRow(std::string_view key, const StoreValue& value);
  std::optional<std::string> DeleteRow(std::string_view key);
  // Runs a kept statement once; nothing when it finished, else SQLite's message.
  std::optional<std::string> Step(sqlite3_stmt* statement);

  std::filesystem::path file_;
  std::optional<FolderLock> lock_;  // let go only after the file is closed
  // Declared before the statements so that they are finalized before the file is closed.
  SqliteDatabase database_;
  SqliteStatement put_;
  SqliteStatement delete_;
  SqliteStatement delete_all_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
};

}  // namespace engine
