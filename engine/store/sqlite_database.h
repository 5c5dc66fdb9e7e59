// Owning handles for SQLite objects, and opening prefs.db with the checks that decide
// whether an existing file can be used or must be moved aside.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

struct SqliteDatabaseCloser {
  void operator()(sqlite3* database) const;
};
struct SqliteStatementFinalizer {
  void operator()(sqlite3_stmt* statement) const;
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteDatabaseCloser>;
using SqliteStatement = std::unique_ptr<sqlite3_stmt, SqliteStatementFinalizer>;

struct SqliteOpenResult {
  SqliteDatabase database;  // set when the file is ready: checked, WAL, full sync, table made
  std::string problem;      // why it is not, otherwise
  bool damaged = false;     // the file itself is at fault (not a database, corrupt, foreign);
                            // a file out of reach (permissions, a folder) is not
};

// Opens or creates `file`. Reads the existing content before changing anything, so a file
// found damaged is still exactly as it was on disk.
SqliteOpenResult OpenPrefsDatabase(const std::filesystem::path& file);

// Opens an existing `file` only to read it, with the shape checks; null when it cannot be
// read that way (the reason in `problem`; nothing when there is no file). Never changes it.
// `untouched`: no program is writing it, so it is read as it stands on disk and no companion
// file is made beside it (what a write-ahead log left after a crash is not seen).
SqliteDatabase OpenPrefsReadOnly(const std::filesystem::path& file, bool untouched, std::string* problem);

// Null when the statement cannot be prepared; kept statements are flagged as long-lived.
SqliteStatement PrepareKeptStatement(sqlite3* database, const char* sql);

}  // namespace engine
