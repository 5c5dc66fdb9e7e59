// Saves on desktop: one SQLite file, prefs.db, in the player's data folder. Every write is
// its own transaction, on disk (write-ahead log, full sync) before the call returns, so a
// killed game keeps everything it had saved.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/store/sqlite_database.h"
#include "engine/store/store_backend.h"

namespace engine {

class SqliteStoreBackend final : public StoreBackend {
 public:
  static constexpr const char* kFileName = "prefs.db";

  // Opens or creates folder/prefs.db, creating the folder and its parents if needed. A
  // damaged file is moved aside (see damaged_file.h) and a fresh one started, with a log
  // warning saying why. Null when no usable file could be had; the reason is logged.
  static std::unique_ptr<SqliteStoreBackend> Open(const std::filesystem::path& folder);

  StoreEntries LoadAll() override;
  bool Put(std::string_view key, const StoreValue& value) override;
  bool Delete(std::string_view key) override;
  bool DeleteAll() override;

  const std::filesystem::path& file() const { return file_; }
  // The open connection, for tests and tools that check its settings.
  sqlite3* connection() const { return database_.get(); }

 private:
  SqliteStoreBackend(std::filesystem::path file, SqliteDatabase database);
  bool Run(sqlite3_stmt* statement, std::string_view action, std::string_view key);

  std::filesystem::path file_;
  // Declared before the statements so that they are finalized before the file is closed.
  SqliteDatabase database_;
  SqliteStatement put_;
  SqliteStatement delete_;
  SqliteStatement delete_all_;
};

}  // namespace engine
