/*
 * Keeps saves in the prefs table of an SQLite file, one row per key with its kind and value. Open
 * creates the folder, opens the database, moves a damaged file aside for one more try, and
 * prepares the three statements that Put, Delete and DeleteAll reuse through Run. LoadAll reads
 * the whole table and leaves out rows whose kind and stored type disagree. Database failures are
 * logged and show up as null, false or fewer entries.
 */
#include "engine/store/sqlite_store_backend.h"

#include <sqlite3.h>

#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/damaged_file.h"

namespace engine {

namespace {

const char* StoredTypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "integer";
    case SQLITE_FLOAT:
      return "real";
    case SQLITE_TEXT:
      return "text";
    case SQLITE_BLOB:
      return "blob";
    default:
      return "null";
  }
}

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // Using the byte count, asked for after the text, keeps strings with embedded zeros whole.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)))
              : std::string();
}

// A row is used only when its stored type is the one its kind says; anything else reads
// as absent until the game writes that key again.
std::optional<StoreValue> ReadValue(sqlite3_stmt* row, std::string_view kind_name) {
  const std::optional<StoreKind> kind = KindFromName(kind_name);
  // Taken before any getter reads the value, since SQLite may convert it in place and the type is
  // then no longer reliable.
  const int type = sqlite3_column_type(row, 2);
  if (!kind) return std::nullopt;
  switch (*kind) {
    case StoreKind::Int: {
      // Read as 64 bits so that a number too big for int32_t is noticed: 2147483648 reads as
      // absent and is not cut to a negative value.
      const sqlite3_int64 number = sqlite3_column_int64(row, 2);
      if (type != SQLITE_INTEGER || number < std::numeric_limits<int32_t>::min() ||
          number > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return StoreValue(static_cast<int32_t>(number));
    }
    case StoreKind::Float: {
      const double real = sqlite3_column_double(row, 2);
      // A finite double beyond float's range, such as 1e300, narrows to infinity and is refused,
      // while a stored infinity is kept.
      const auto narrowed = static_cast<float>(real);
      if (type != SQLITE_FLOAT || (std::isfinite(real) && !std::isfinite(narrowed))) {
        return std::nullopt;
      }
      return StoreValue(narrowed);
    }
    case StoreKind::String:
      if (type != SQLITE_TEXT) return std::nullopt;
      return StoreValue(ColumnText(row, 2));
  }
  return std::nullopt;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // An empty view may have no storage; SQLite would bind that as NULL, not as "".
  sqlite3_bind_text(statement, index, text.data() ? text.data() : "", static_cast<int>(text.size()),
                    SQLITE_STATIC);
}

// The value column has no declared type, so SQLite converts nothing on the way in: 2.0f stays real
// and the string "12" stays text. ReadValue depends on this.
void BindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
  if (const auto* number = std::get_if<int32_t>(&value)) {
    sqlite3_bind_int(statement, index, *number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    // SQLite turns NaN into NULL, which the column's NOT NULL rejects, so saving a NaN fails and
    // is logged.
    sqlite3_bind_double(statement, index, static_cast<double>(*real));
  } else {
    BindText(statement, index, std::get<std::string>(value));
  }
}

}  // namespace

SqliteStoreBackend::SqliteStoreBackend(std::filesystem::path file, SqliteDatabase database)
    : file_(std::move(file)), database_(std::move(database)) {}

std::unique_ptr<SqliteStoreBackend> SqliteStoreBackend::Open(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that already exists is not an error here.
  std::filesystem::create_directories(folder, error);
  if (error) {
    Debug::LogError("store: cannot create the data folder " + folder.string() + ": " +
                    error.message());
    return nullptr;
  }
  const std::filesystem::path file = folder / kFileName;
  SqliteOpenResult opened = OpenPrefsDatabase(file);
  // Only a damaged file is moved. One that is locked or read-only may hold good saves and stays
  // put. The failed attempt has already released its handle, so nothing here holds the file open
  // during the rename.
  if (!opened.database && opened.damaged) {
    if (auto moved = MoveAsideDamagedFile(file, std::time(nullptr))) {
      Debug::LogWarning("store: " + file.string() + " could not be used (" + opened.problem +
                        "); moved it to " + moved->filename().string() +
                        " and started from defaults");
      // The old name is free now, so this starts an empty database. Had the move failed, opened
      // would still hold the first problem for the log below.
      opened = OpenPrefsDatabase(file);
    }
  }
  if (!opened.database) {
    Debug::LogError("store: cannot use " + file.string() + ": " + opened.problem);
    return nullptr;
  }
  std::unique_ptr<SqliteStoreBackend> backend(
      new SqliteStoreBackend(file, std::move(opened.database)));
  sqlite3* database = backend->database_.get();
  backend->put_ = PrepareKeptStatement(
      database, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  backend->delete_ = PrepareKeptStatement(database, "DELETE FROM prefs WHERE key = ?1");
  backend->delete_all_ = PrepareKeptStatement(database, "DELETE FROM prefs");
  // PrepareKeptStatement has logged the cause. Put, Delete and DeleteAll use their statements
  // without a null check, so a backend lacking one must not get out.
  if (!backend->put_ || !backend->delete_ || !backend->delete_all_) return nullptr;
  return backend;
}

StoreEntries SqliteStoreBackend::LoadAll() {
  StoreEntries entries;
  sqlite3_stmt* raw = nullptr;
  const char* sql = "SELECT key, kind, value FROM prefs ORDER BY key";
  if (sqlite3_prepare_v2(database_.get(), sql, -1, &raw, nullptr) != SQLITE_OK) {
    Debug::LogError(std::string("store: cannot read saves: ") + sqlite3_errmsg(database_.get()));
    return entries;
  }
  SqliteStatement rows(raw);
  int code = SQLITE_OK;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string key = ColumnText(raw, 0);
    const std::string kind = ColumnText(raw, 1);
    // The key's type is tested too, because SQLite lets a TEXT PRIMARY KEY hold NULL; such a row
    // is skipped.
    std::optional<StoreValue> value =
        sqlite3_column_type(raw, 0) == SQLITE_TEXT ? ReadValue(raw, kind) : std::nullopt;
    if (value) {
      entries.insert_or_assign(key, std::move(*value));
    } else {
      Debug::LogWarning("store: skipped saved row '" + key + "' of kind '" + kind + "' holding " +
                        StoredTypeName(sqlite3_column_type(raw, 2)));
    }
  }
  // Anything but SQLITE_DONE means the read broke off; the rows gathered so far are still
  // returned.
  if (code != SQLITE_DONE) {
    Debug::LogError(std::string("store: stopped reading saves: ") +
                    sqlite3_errmsg(database_.get()));
  }
  return entries;
}

bool SqliteStoreBackend::Put(std::string_view key, const StoreValue& value) {
  sqlite3_stmt* statement = put_.get();
  BindText(statement, 1, key);
  // The length -1 makes SQLite read up to the terminating zero, and SQLITE_STATIC means no copy is
  // made, so the name must stay valid until Run has finished.
  sqlite3_bind_text(statement, 2, KindName(KindOf(value)), -1, SQLITE_STATIC);
  BindValue(statement, 3, value);
  return Run(statement, "save", key);
}

// A key that is not there still gives true, since a DELETE that matches no row ends in
// SQLITE_DONE.
bool SqliteStoreBackend::Delete(std::string_view key) {
  BindText(delete_.get(), 1, key);
  return Run(delete_.get(), "delete", key);
}

bool SqliteStoreBackend::DeleteAll() { return Run(delete_all_.get(), "delete", "every key"); }

bool SqliteStoreBackend::Run(sqlite3_stmt* statement, std::string_view action,
                             std::string_view key) {
  const int code = sqlite3_step(statement);
  // Makes the statement ready for its next use and ends its hold on the database. After a failed
  // step the reset reports the same error again, so sqlite3_errmsg below still describes it.
  sqlite3_reset(statement);
  // Bound texts point at the caller's memory, which is only valid during this call.
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) return true;
  Debug::LogError("store: could not " + std::string(action) + " '" + std::string(key) +
                  "': " + sqlite3_errmsg(database_.get()));
  return false;
}

}  // namespace engine
