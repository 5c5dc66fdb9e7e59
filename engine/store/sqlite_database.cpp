// The prefs database file. Sections, in order: problems and damage codes; one-row queries;
// checks of integrity, columns and foreign contents; configuration (WAL, full sync); checks
// that the file is writable, reachable and a database at all; opening for play and read-only.
#include "engine/store/sqlite_database.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"

namespace engine {

namespace {

// At start, before the first frame, a program that holds the file for a moment is worth a
// short wait; saves during play wait far less (see the backend).
constexpr int kOpenBusyTimeoutMilliseconds = 250;

// Why a step failed. The damaged flag separates a file that is itself at fault from trouble such
// as a lock or missing write access, where the file should stay in place.
struct Problem {
  std::string reason;
  bool damaged;
};

// Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
// 0xff is 11, which is SQLITE_CORRUPT.
bool IsDamageCode(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

// Call this before anything else uses the connection, because sqlite3_errmsg describes the most
// recent call. The message is copied into the Problem.
Problem ProblemFrom(sqlite3* database, int code) {
  return {sqlite3_errmsg(database), IsDamageCode(code)};
}

SqliteStatement Prepare(sqlite3* database, const char* sql, int* code) {
  // Stays null when preparing fails, so the returned handle is then empty and the code tells why.
  sqlite3_stmt* raw = nullptr;
  *code = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
  return SqliteStatement(raw);
}

// Runs a statement that yields at most one text row; the row's text, or "" when none.
std::optional<Problem> QueryText(sqlite3* database, const char* sql, std::string* text) {
  int code = SQLITE_OK;
  SqliteStatement statement = Prepare(database, sql, &code);
  if (code != SQLITE_OK) return ProblemFrom(database, code);
  code = sqlite3_step(statement.get());
  if (code == SQLITE_ROW) {
    // The text belongs to the statement, which is finalized on return, so it is copied out first.
    // An SQL NULL arrives as a null pointer and reads as empty.
    const unsigned char* value = sqlite3_column_text(statement.get(), 0);
    *text = value ? reinterpret_cast<const char*>(value) : "";
    return std::nullopt;
  }
  if (code != SQLITE_DONE) return ProblemFrom(database, code);
  text->clear();
  return std::nullopt;
}

std::optional<Problem> CheckIntegrity(sqlite3* database) {
  std::string verdict;
  // The argument 1 ends the check at the first error found, which is enough to reject the file. A
  // sound database answers with the single row "ok".
  if (auto problem = QueryText(database, "PRAGMA integrity_check(1)", &verdict)) return problem;
  if (verdict != "ok") return Problem{"integrity check failed: " + verdict, true};
  return std::nullopt;
}

struct ExpectedColumn {
  std::string_view name;
  std::string_view type;
  int not_null;
  int primary_key;
};

// prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL), column by column.
constexpr std::array<ExpectedColumn, 3> kColumns = {{
    {"key", "TEXT", 0, 1},
    {"kind", "TEXT", 1, 0},
    {"value", "", 1, 0},
}};

// Ignores ASCII case, so a column declared as "text" matches "TEXT". The copy supplies the
// terminating zero that a string_view does not promise.
bool SameWord(const unsigned char* found, std::string_view expected) {
  const std::string wanted(expected);
  return found && sqlite3_stricmp(reinterpret_cast<const char*>(found), wanted.c_str()) == 0;
}

std::optional<Problem> CheckColumns(sqlite3* database) {
  int code = SQLITE_OK;
  SqliteStatement statement = Prepare(database, "PRAGMA table_info(prefs)", &code);
  if (code != SQLITE_OK) return ProblemFrom(database, code);
  size_t count = 0;
  while ((code = sqlite3_step(statement.get())) == SQLITE_ROW) {
    sqlite3_stmt* row = statement.get();
    // The count test comes first, so a fourth column is a mismatch and not a read past the end of
    // kColumns.
    const bool matches = count < kColumns.size() &&
                         SameWord(sqlite3_column_text(row, 1), kColumns[count].name) &&
                         SameWord(sqlite3_column_text(row, 2), kColumns[count].type) &&
                         sqlite3_column_int(row, 3) == kColumns[count].not_null &&
                         sqlite3_column_int(row, 5) == kColumns[count].primary_key;
    if (!matches) return Problem{"the prefs table has another shape", true};
    ++count;
  }
  if (code != SQLITE_DONE) return ProblemFrom(database, code);
  // A table with too few columns leaves the loop without a mismatch and is caught here.
  if (count != kColumns.size()) return Problem{"the prefs table has another shape", true};
  return std::nullopt;
}

// A file of ours holds the prefs table and the index of its keys, or nothing: a trigger, a
// view or another table was put there by something else, and a trigger could change what
// every save does.
std::optional<Problem> CheckOnlyPrefs(sqlite3* database) {
  std::string other;
  const char* find_other =
      "SELECT type || ' ' || name FROM sqlite_master WHERE NOT (type = 'table' AND name = 'prefs')"
      " AND NOT (type = 'index' AND name = 'sqlite_autoindex_prefs_1') LIMIT 1";
  if (auto problem = QueryText(database, find_other, &other)) return problem;
  if (!other.empty()) return Problem{"the file holds more than the prefs table: " + other, true};
  return std::nullopt;
}

std::optional<Problem> CheckSchema(sqlite3* database) {
  std::string type;
  const char* find_prefs = "SELECT type FROM sqlite_master WHERE name = 'prefs'";
  if (auto problem = QueryText(database, find_prefs, &type)) return problem;
  if (type == "table") {
    if (auto problem = CheckColumns(database)) return problem;
    return CheckOnlyPrefs(database);
  }
  if (!type.empty()) return Problem{"prefs is a " + type + ", not a table", true};
  std::string other_objects;
  if (auto problem = QueryText(database, "SELECT count(*) FROM sqlite_master", &other_objects)) {
    return problem;
  }
  if (other_objects != "0") return Problem{"the file holds other tables and no prefs table", true};
  return std::nullopt;
}

std::optional<Problem> Execute(sqlite3* database, const char* sql) {
  const int code = sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) return ProblemFrom(database, code);
  return std::nullopt;
}

std::optional<Problem> Configure(sqlite3* database) {
  std::string journal_mode;
  if (auto problem = QueryText(database, "PRAGMA journal_mode=WAL", &journal_mode)) return problem;
  if (journal_mode != "wal") {
    Debug::LogWarning("store: saves use journal mode '" + journal_mode +
                      "' because this file system cannot hold a write-ahead log");
  }
  // With WAL, FULL syncs the log at each commit; NORMAL could lose the latest saves in a power
  // cut.
  if (auto problem = Execute(database, "PRAGMA synchronous=FULL")) return problem;
  return Execute(database,
                 "CREATE TABLE IF NOT EXISTS prefs("
                 "key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)");
}

// A file that reads well may still refuse every save (its shared-memory companion cannot be
// opened, say): better found now, once, than at each save. Another program holding the
// write lock for the moment is no such problem: the saves wait for it.
std::optional<Problem> CheckWritable(sqlite3* database) {
  const int code = sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (code == SQLITE_OK) return Execute(database, "ROLLBACK");
  if ((code & 0xff) == SQLITE_BUSY) return std::nullopt;
  return ProblemFrom(database, code);
}

bool Exists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

// SQLite would open a foreign file's -wal and -shm companions before finding out that it is
// foreign, and could change or delete them; a look at the header first keeps them intact.
bool LooksLikeDatabase(const std::filesystem::path& file) {
  // The explicit length keeps the final zero, which belongs to the 16-byte header; a view made
  // from the literal alone would stop at 15.
  static constexpr std::string_view kHeader("SQLite format 3\0", 16);
  std::ifstream in(file, std::ios::binary);
  char start[16] = {};
  in.read(start, sizeof start);
  const auto count = static_cast<size_t>(in.gcount());
  // An empty file is a valid new database to SQLite and passes. A file that cannot be opened also
  // gives count 0, but without eof, so it fails.
  const bool empty_file = in.eof() && count == 0;
  return empty_file || std::string_view(start, count) == kHeader;
}

// A file that may not be opened for reading and writing, or that is not a file at all, is
// out of reach rather than damaged: it is left as it is for its owner to sort out.
std::optional<Problem> CheckReachable(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::status(file, error))) {
    return Problem{"it is not a file", false};
  }
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
  if (descriptor < 0) {
    return Problem{std::string("it cannot be opened for reading and writing: ") + std::strerror(errno), false};
  }
  ::close(descriptor);
  return std::nullopt;
}

// The path as a file address: the characters that address reads as its own are escaped.
std::string UriPath(const std::filesystem::path& file) {
  std::string escaped;
  for (const char character : std::filesystem::absolute(file).string()) {
    if (character == '%' || character == '?' || character == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      escaped += '%';
      escaped += kHex[static_cast<unsigned char>(character) >> 4];
      escaped += kHex[static_cast<unsigned char>(character) & 0xf];
    } else {
      escaped += character;
    }
  }
  return escaped;
}

SqliteOpenResult Failure(Problem problem) {
  return {nullptr, std::move(problem.reason), problem.damaged};
}

}  // namespace

// sqlite3_close_v2 tolerates statements that are still open and frees the connection after the
// last one is finalized, so the order in which the handles die does not matter.
void SqliteDatabaseCloser::operator()(sqlite3* database) const { sqlite3_close_v2(database); }

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqliteOpenResult OpenPrefsDatabase(const std::filesystem::path& file) {
  if (Exists(file)) {
    if (auto problem = CheckReachable(file)) return Failure(std::move(*problem));
    if (!LooksLikeDatabase(file)) return Failure({"file is not a database", true});
  }
  sqlite3* raw = nullptr;
  const int code =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  SqliteDatabase database(raw);
  if (code != SQLITE_OK) {
    return Failure({raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code), IsDamageCode(code)});
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMilliseconds);
  if (sqlite3_db_readonly(raw, "main") == 1) return Failure({"the file is read-only", false});
  // Closing after a failed check must not fold an old write-ahead log into a file that is
  // about to be moved aside as it was.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (auto problem = CheckIntegrity(raw)) return Failure(std::move(*problem));
  if (auto problem = CheckSchema(raw)) return Failure(std::move(*problem));
  if (auto problem = Configure(raw)) return Failure(std::move(*problem));
  if (auto problem = CheckWritable(raw)) return Failure(std::move(*problem));
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return {std::move(database), {}, false};
}

SqliteDatabase OpenPrefsReadOnly(const std::filesystem::path& file, bool untouched, std::string* problem) {
  if (!Exists(file)) return nullptr;
  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    *problem = std::strerror(errno);
    return nullptr;
  }
  ::close(descriptor);
  if (!LooksLikeDatabase(file)) {
    *problem = "file is not a database";
    return nullptr;
  }
  // An unchanging file is read as it stands, without the lock and shared-memory companions
  // SQLite would otherwise make beside it.
  const std::string name = untouched ? "file:" + UriPath(file) + "?immutable=1" : file.string();
  sqlite3* raw = nullptr;
  const int code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  SqliteDatabase database(raw);
  if (code != SQLITE_OK) {
    *problem = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
    return nullptr;
  }
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kOpenBusyTimeoutMilliseconds);
  std::optional<Problem> found = CheckSchema(raw);
  if (!found) return database;
  *problem = found->reason;
  return nullptr;
}

SqliteStatement PrepareKeptStatement(sqlite3* database, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  const int code = sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  if (code != SQLITE_OK) {
    Debug::LogError(std::string("store: cannot prepare a save statement: ") +
                    sqlite3_errmsg(database));
  }
  return SqliteStatement(raw);
}

}  // namespace engine
