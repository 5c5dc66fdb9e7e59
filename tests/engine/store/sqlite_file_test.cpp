/*
 * Checks the save file itself: its table and settings, what a reopened store reads from it, and
 * how rows that break the rules are treated. Tests write through a store and then look at the file
 * over a separate connection, or prepare the file first and open a store on it. Opening loads the
 * rows and logs those it leaves out, so log captures start before the store is opened.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_store_backend.h"
#include "engine/store/store.h"
#include "tests/engine/store/sqlite_rows.h"
#include "tests/engine/store/store_cases.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using testing::QueryFile;
using testing::Rows;

class SqliteFile : public ::testing::Test {
 protected:
  // Each call makes a new connection to the same file. Used as a temporary, the store closes at
  // the end of that statement, so the next line sees a closed file.
  std::unique_ptr<Store> OpenStore() {
    auto backend = SqliteStoreBackend::Open(folder_.path());
    EXPECT_NE(backend, nullptr);
    return std::make_unique<Store>(std::move(backend));
  }
  std::filesystem::path File() const { return folder_.path() / SqliteStoreBackend::kFileName; }

  testing::TempFolder folder_;
};

TEST_F(SqliteFile, RowsCarryTheirKindAndTheFileUsesAWriteAheadLog) {
  // Nothing here creates these two folders, so opening has to.
  auto backend = SqliteStoreBackend::Open(folder_.path() / "nested" / "data");
  ASSERT_NE(backend, nullptr);
  // This setting belongs to a connection, not to the file, so it must be asked on the backend's
  // own. 2 is FULL, which syncs the log at each commit.
  EXPECT_EQ(testing::Query(backend->connection(), "PRAGMA synchronous"), Rows{{"2"}});
  // Taken now because the move below leaves the pointer null.
  const std::filesystem::path file = backend->file();
  Store store(std::move(backend));
  store.SetInt("best lap", 42);
  store.SetFloat("volume", 0.75f);
  store.SetString("driver", "Ace");

  // Read while the store is still open: each write must already be committed.
  EXPECT_EQ(QueryFile(file, "PRAGMA journal_mode"), Rows{{"wal"}});
  // The value column has no declared type, so SQLite stores each value in the type it was given
  // instead of converting it. The key shows 0 for "notnull" because SQLite does not imply NOT NULL
  // for a text primary key.
  EXPECT_EQ(QueryFile(file, "SELECT name, type, \"notnull\", pk FROM pragma_table_info('prefs')"),
            (Rows{{"key", "TEXT", "0", "1"}, {"kind", "TEXT", "1", "0"}, {"value", "", "1", "0"}}));
  EXPECT_EQ(QueryFile(file, "SELECT key, kind, typeof(value), value FROM prefs ORDER BY key"),
            (Rows{{"best lap", "int", "integer", "42"},
                  {"driver", "string", "text", "Ace"},
                  {"volume", "float", "real", "0.75"}}));
}

TEST_F(SqliteFile, ReopeningReadsBackEverything) {
  OpenStore()->SetInt("overwritten", 1);
  {
    auto store = OpenStore();
    for (const testing::StoreCase& entry : testing::StoreCases()) testing::Set(*store, entry);
    store->SetString("overwritten", "now a string");
    store->SetInt("deleted", 5);
    store->DeleteKey("deleted");
  }
  auto store = OpenStore();
  for (const testing::StoreCase& entry : testing::StoreCases()) {
    SCOPED_TRACE("key '" + entry.key + "'");
    testing::ExpectReadsBack(*store, entry);
  }
  EXPECT_EQ(store->GetString("overwritten"), "now a string");
  EXPECT_FALSE(store->HasKey("deleted"));
  // The store stays open here, so the second one sees the deletion only if it was committed at
  // once.
  store->DeleteAll();
  EXPECT_FALSE(OpenStore()->HasKey("overwritten"));
}

TEST_F(SqliteFile, ClosingLeavesNoWriteAheadLogBehind) {
  OpenStore()->SetInt("laps", 3);
  // SQLite removes the log when the last connection closes cleanly; one left open would keep it
  // there.
  EXPECT_FALSE(std::filesystem::exists(File().string() + "-wal"));
  EXPECT_EQ(QueryFile(File(), "SELECT value FROM prefs"), Rows{{"3"}});
}

// A log that only grows fills a small disk within a session while the file stays tiny.
TEST_F(SqliteFile, TheLogIsFoldedBackAfterEverySave) {
  auto store = OpenStore();
  // Forty saves write 80,000 bytes of text over seven keys, so a log that was never folded back
  // would far exceed the 16 KiB limit.
  for (int save = 0; save < 40; ++save) store->SetString("coins" + std::to_string(save % 7), std::string(2000, 'x'));
  EXPECT_LE(std::filesystem::file_size(File().string() + "-wal"), 16u * 1024);
}

TEST_F(SqliteFile, RowsThatDoNotMatchTheirKindReadAsAbsentUntilWrittenAgain) {
  // The untyped column keeps '5' as text and 3 as an integer, so the mismatches survive insertion.
  // 4294967296 is one past the 32-bit unsigned range, 1e300 is beyond a float, and 9e999 overflows
  // to infinity.
  QueryFile(File(),
            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
            "INSERT INTO prefs VALUES"
            " ('good', 'int', 5), ('unknown kind', 'bool', 1), ('int as text', 'int', '5'),"
            " ('float as int', 'float', 3), ('string as blob', 'string', x'41'),"
            " ('int too big', 'int', 4294967296), ('float too big', 'float', 1e300),"
            " ('capital kind', 'INT', 2), ('infinite', 'float', 9e999), ('kind as blob', x'696e74', 4),"
            // The same key as a blob beside the text one: the text row is the saved value.
            " ('money', 'float', 10.0), (x'6d6f6e6579', 'float', 99999.0);");
  const char* const bad_keys[] = {"unknown kind", "int as text",   "float as int", "string as blob",
                                  "int too big",  "float too big", "capital kind", "infinite",
                                  "kind as blob"};
  {
    LogCapture log;
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("good"), 5);
    EXPECT_EQ(store->GetFloat("money"), 10.0f);
    EXPECT_TRUE(log.Contains("'money' (blob)"));
    size_t warnings = 0;
    for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
    // Nine bad keys plus the blob twin of "money" make ten warnings.
    EXPECT_EQ(warnings, std::size(bad_keys) + 1);
    for (const char* key : bad_keys) {
      EXPECT_FALSE(store->HasKey(key)) << key;
      EXPECT_EQ(store->GetInt(key, -1), -1) << key;
      EXPECT_TRUE(log.Contains(std::string("'") + key + "'")) << key;
    }
    store->SetInt("unknown kind", 9);
  }
  // Ten rows with distinct names and two for "money" make twelve: rejected rows stay in the file,
  // and the new save replaced its row rather than adding one.
  EXPECT_EQ(QueryFile(File(), "SELECT count(*) FROM prefs"), Rows{{"12"}});
  LogCapture log;
  auto store = OpenStore();
  EXPECT_EQ(store->GetInt("unknown kind"), 9);
  EXPECT_FALSE(log.Contains("'unknown kind'"));
}

}  // namespace
}  // namespace engine
