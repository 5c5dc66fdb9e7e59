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
#include "engine/store/save_trouble.h"

namespace engine {

namespace {

// A save happens inside a frame: a program holding the file gets a few milliseconds, then
// the save waits in memory for the next try instead of freezing the game.
constexpr int kSaveBusyTimeoutMilliseconds = 4;

std::string ColumnText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  // Using the byte count, asked for after the text, keeps strings with embedded zeros whole.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column)))
              : std::string();
}

// The columns LoadAll selects: the row's texts and values, then the type each was stored
// with, asked of SQLite before any value is read, since reading one may convert it.
constexpr const char* kSelectRows =
    "SELECT typeof(key), typeof(kind), typeof(value), key, kind, value FROM prefs ORDER BY key";
enum Column { kKeyType, kKindType, kValueType, kKey, kKind, kValue };

// A row is used only when its key and kind are texts and its value's stored type is the one
// its kind says; anything else reads as absent until the game writes that key again.
std::optional<StoreValue> ReadValue(sqlite3_stmt* row, const std::string& value_type) {
  if (ColumnText(row, kKeyType) != "text" || ColumnText(row, kKindType) != "text") return std::nullopt;
  const std::optional<StoreKind> kind = KindFromName(ColumnText(row, kKind));
  if (!kind) return std::nullopt;
  switch (*kind) {
    case StoreKind::Int: {
      const sqlite3_int64 number = sqlite3_column_int64(row, kValue);
      if (value_type != "integer" || number < std::numeric_limits<int32_t>::min() ||
          number > std::numeric_limits<int32_t>::max()) {
        return std::nullopt;
      }
      return StoreValue(static_cast<int32_t>(number));
    }
    case StoreKind::Float: {
      const auto narrowed = static_cast<float>(sqlite3_column_double(row, kValue));
      if (value_type != "real" || !std::isfinite(narrowed)) return std::nullopt;
      return StoreValue(narrowed);
    }
    case StoreKind::String:
      if (value_type != "text") return std::nullopt;
      return StoreValue(ColumnText(row, kValue));
  }
  return std::nullopt;
}

StoreEntries ReadRows(sqlite3* database) {
  StoreEntries entries;
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(database, kSelectRows, -1, &raw, nullptr) != SQLITE_OK) {
    Debug::LogError(std::string("store: cannot read saves: ") + sqlite3_errmsg(database));
    return entries;
  }
  SqliteStatement rows(raw);
  int code = SQLITE_OK;
  while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
    const std::string value_type = ColumnText(raw, kValueType);
    std::optional<StoreValue> value = ReadValue(raw, value_type);
    const std::string key = ColumnText(raw, kKey);
    if (value) {
      entries.insert_or_assign(key, std::move(*value));
    } else {
      Debug::LogWarning("store: skipped saved row '" + key + "' (" + ColumnText(raw, kKeyType) + ") of kind '" +
                        ColumnText(raw, kKind) + "' holding " + value_type);
    }
  }
  if (code != SQLITE_DONE) {
    Debug::LogError(std::string("store: stopped reading saves: ") + sqlite3_errmsg(database));
  }
  return entries;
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

std::unique_ptr<SqliteStoreBackend> SqliteStoreBackend::Open(const std::filesystem::path& folder,
                                                             std::string* problem) {
  const auto fail = [problem](const std::string& why) -> std::unique_ptr<SqliteStoreBackend> {
    Debug::LogError("store: " + why);
    if (problem) *problem = why;
    return nullptr;
  };
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail("cannot create the data folder " + folder.string() + ": " + error.message());
  const std::filesystem::path file = folder / kFileName;
  SqliteOpenResult opened = OpenPrefsDatabase(file);
  if (!opened.database && opened.damaged) {
    if (auto moved = MoveAsideDamagedFile(file, std::time(nullptr))) {
      SaveTrouble::Report(LogLevel::Warning,
                          "store: " + file.string() + " could not be used (" + opened.problem + "); moved it to " +
                              moved->filename().string() + " and started from defaults",
                          kStartedAfreshWords);
      opened = OpenPrefsDatabase(file);
    }
  }
  if (!opened.database) return fail("cannot use " + file.string() + ": " + opened.problem);
  std::unique_ptr<SqliteStoreBackend> backend(
      new SqliteStoreBackend(file, std::move(opened.database)));
  sqlite3* database = backend->database_.get();
  backend->put_ = PrepareKeptStatement(
      database, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
  backend->delete_ = PrepareKeptStatement(database, "DELETE FROM prefs WHERE key = ?1");
  backend->delete_all_ = PrepareKeptStatement(database, "DELETE FROM prefs");
  backend->begin_ = PrepareKeptStatement(database, "BEGIN IMMEDIATE");
  backend->commit_ = PrepareKeptStatement(database, "COMMIT");
  backend->rollback_ = PrepareKeptStatement(database, "ROLLBACK");
  if (!backend->put_ || !backend->delete_ || !backend->delete_all_ || !backend->begin_ || !backend->commit_ ||
      !backend->rollback_) {
    return nullptr;
  }
  sqlite3_busy_timeout(database, kSaveBusyTimeoutMilliseconds);
  return backend;
}

std::optional<StoreEntries> SqliteStoreBackend::ReadOnly(const std::filesystem::path& file, bool untouched) {
  std::string problem;
  SqliteDatabase database = OpenPrefsReadOnly(file, untouched, &problem);
  if (!database) {
    if (!problem.empty()) Debug::LogWarning("store: cannot read " + file.string() + ": " + problem);
    return std::nullopt;
  }
  return ReadRows(database.get());
}

StoreEntries SqliteStoreBackend::LoadAll() { return ReadRows(database_.get()); }

std::optional<std::string> SqliteStoreBackend::Commit(const StoreChanges& changes) {
  sqlite3* database = database_.get();
  std::optional<std::string> problem = Step(begin_.get());
  if (!problem && changes.clearAll) problem = Step(delete_all_.get());
  for (auto change = changes.keys.begin(); !problem && change != changes.keys.end(); ++change) {
    problem = change->value ? PutRow(change->key, *change->value) : DeleteRow(change->key);
  }
  if (!problem) problem = Step(commit_.get());
  if (problem) {
    // A failed statement or commit may leave the transaction open; none of it is kept.
    if (!sqlite3_get_autocommit(database)) Step(rollback_.get());
    return problem;
  }
  // Folding the log back into the file after each commit keeps it a few pages long, so a
  // nearly full disk still has room for the next save. A reader in the way only delays it.
  sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  return std::nullopt;
}

std::optional<std::string> SqliteStoreBackend::PutRow(std::string_view key, const StoreValue& value) {
  sqlite3_stmt* statement = put_.get();
  BindText(statement, 1, key);
  sqlite3_bind_text(statement, 2, KindName(KindOf(value)), -1, SQLITE_STATIC);
  BindValue(statement, 3, value);
  return Step(statement);
}

std::optional<std::string> SqliteStoreBackend::DeleteRow(std::string_view key) {
  BindText(delete_.get(), 1, key);
  return Step(delete_.get());
}

std::optional<std::string> SqliteStoreBackend::Step(sqlite3_stmt* statement) {
  const int code = sqlite3_step(statement);
  sqlite3_reset(statement);
  // Bound texts point at the caller's memory, which is only valid during this call.
  sqlite3_clear_bindings(statement);
  if (code == SQLITE_DONE) return std::nullopt;
  return std::string(sqlite3_errmsg(database_.get()));
}

}  // namespace engine
