/*
 * Checks what happens when the save file cannot be used: it is renamed aside with its bytes
 * unchanged, the reason is logged, and an empty store takes its place. Each case builds a bad
 * prefs.db in its own temporary folder, remembers its bytes, opens the store and then looks for
 * the renamed file. Other tests cover the journal files beside it, how a free name is chosen, and
 * a folder that cannot be created. SQLite itself makes most of the bad files, so they are real
 * databases with the wrong content.
 */
#include "engine/store/damaged_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/desktop_store.h"
#include "engine/store/store.h"
#include "tests/engine/store/sqlite_rows.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

constexpr std::time_t kSecondBeforeDawn = 1797995112;  // 2026-12-23 03:05:12 UTC

// The whole name has to match, so the -wal and -shm files beside a moved database are not counted.
// The optional last group is the counter used when a name is taken.
std::vector<std::filesystem::path> DamagedFilesIn(const std::filesystem::path& folder) {
  static const std::regex name(R"(prefs\.db\.damaged-\d{8}-\d{6}(-\d+)?)");
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path());
  }
  return found;
}

// The recursive query makes 400 rows, each with a 200-character value, so the data spreads over
// many database pages and a cut removes pages that the rest still refers to.
void MakeGoodFileWithManyRows(const std::filesystem::path& file) {
  testing::QueryFile(
      file,
      "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400)"
      " INSERT INTO prefs SELECT 'coins' || i, 'string', printf('%.200c', 'x') FROM n;");
}

// Keeps the leading part of the file: 0.5 leaves the first half. The length is rounded down to
// whole bytes.
void Truncate(const std::filesystem::path& file, double fraction) {
  const auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file,
                               static_cast<std::uintmax_t>(static_cast<double>(size) * fraction));
}

// The name only labels a failure, while the reason must appear word for word in the log.
struct DamageCase {
  const char* name;
  std::function<void(const std::filesystem::path&)> make;
  const char* reason;
};

TEST(DamagedSaveFile, IsMovedAsideKeptByteForByteAndTheGameStartsFromDefaults) {
  const DamageCase cases[] = {
      {"garbage bytes",
       [](const auto& file) { WriteBytes(file, std::string(3000, '\x5a') + "coins"); },
       "file is not a database"},
      {"prefs table of another shape",
       [](const auto& file) {
         testing::QueryFile(
             file, "CREATE TABLE prefs(name, score); INSERT INTO prefs VALUES('coins', 1);");
       },
       "another shape"},
      {"someone else's tables",
       [](const auto& file) { testing::QueryFile(file, "CREATE TABLE scores(coins INTEGER);"); },
       "other tables"},
      {"prefs is a view",
       [](const auto& file) { testing::QueryFile(file, "CREATE VIEW prefs AS SELECT 1;"); },
       "not a table"},
      {"a trigger that empties prefs",
       [](const auto& file) {
         // The table itself has the right shape, but with this trigger each later insert would
         // empty it and saves would vanish. The row goes in before the trigger exists, so the file
         // does hold a value.
         testing::QueryFile(file,
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                            "INSERT INTO prefs VALUES('coins1', 'int', 5);"
                            "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;");
       },
       "trigger wipe"},
      {"another table beside prefs",
       [](const auto& file) {
         testing::QueryFile(file,
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                            "CREATE TABLE scores(coins INTEGER);");
       },
       "table scores"},
      {"a view beside prefs",
       [](const auto& file) {
         testing::QueryFile(file,
                            "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                            "CREATE VIEW money AS SELECT value FROM prefs;");
       },
       "view money"},
      {"cut in the middle",
       [](const auto& file) {
         MakeGoodFileWithManyRows(file);
         Truncate(file, 0.5);
       },
       "malformed"},
      {"cut inside the header",
       [](const auto& file) {
         MakeGoodFileWithManyRows(file);
         Truncate(file, 0.001);
       },
       "malformed"},
  };
  for (const DamageCase& damage : cases) {
    SCOPED_TRACE(damage.name);
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    damage.make(file);
    // Read before the store opens, since opening moves the file away.
    const std::string original = ReadBytes(file);
    {
      // The inner block closes the store and ends this capture, so that the second opening reads
      // from disk and its log starts empty.
      LogCapture log;
      Store store(OpenDesktopStoreBackend(folder.path()));
      // Some of the bad files do contain this key, so its absence shows that nothing is carried
      // over from them.
      EXPECT_FALSE(store.HasKey("coins1"));
      const auto moved = DamagedFilesIn(folder.path());
      ASSERT_EQ(moved.size(), 1u);
      EXPECT_EQ(ReadBytes(moved[0]), original);
      EXPECT_TRUE(log.Contains(moved[0].filename().string()));
      EXPECT_TRUE(log.Contains("could not be used"));
      EXPECT_TRUE(log.Contains(damage.reason));
      store.SetInt("coins", 7);
    }
    LogCapture log;
    // The value saved after the move is read by a new store, which proves that the replacement
    // file works. That opening must log nothing and move nothing, so there is still one damaged
    // file.
    EXPECT_EQ(Store(OpenDesktopStoreBackend(folder.path())).GetInt("coins"), 7);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(DamagedFilesIn(folder.path()).size(), 1u);
  }
}

// A foreign file in write-ahead mode whose log was never merged into it, as a crash leaves.
void MakeForeignFileWithUnmergedLog(const std::filesystem::path& file) {
  SqliteDatabase database = testing::OpenDirectly(file);
  // Closing the last connection normally merges the log into the database and deletes it. This
  // switch, with automatic checkpoints off below, leaves the table's data in the -wal file.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  testing::Query(database.get(),
                 "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"
                 "CREATE TABLE laps(seconds REAL); INSERT INTO laps VALUES(61.5);");
}

// SQLite finds a log by adding -wal to the database's name. The companions must therefore be
// renamed along with the file, or its unmerged data is cut off from it and an old log lies beside
// the new database.
TEST(DamagedSaveFile, JournalCompanionsMoveWithItUntouched) {
  const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
      {"garbage with leftover companions",
       [](const auto& file) {
         WriteBytes(file, "not a save at all. " + std::string(100, '#'));
         WriteBytes(file.string() + "-wal", "old log");
         WriteBytes(file.string() + "-shm", "old index");
       }},
      {"foreign file with an unmerged log", MakeForeignFileWithUnmergedLog},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    testing::TempFolder folder;
    const std::filesystem::path file = folder.path() / "prefs.db";
    make(file);
    const std::string original = ReadBytes(file);
    const std::string original_log = ReadBytes(file.string() + "-wal");
    // With an empty or missing log the comparison below would prove nothing.
    ASSERT_FALSE(original_log.empty());
    Store store(OpenDesktopStoreBackend(folder.path()));
    const auto moved = DamagedFilesIn(folder.path());
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(ReadBytes(moved[0]), original);
    EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), original_log);
    // Only its presence is checked, because this is an index over the log that SQLite may rewrite
    // when it opens the database.
    EXPECT_TRUE(std::filesystem::exists(moved[0].string() + "-shm"));
    store.SetInt("coins", 1);
    EXPECT_EQ(store.GetInt("coins"), 1);
  }
}

// The time is written in UTC with leading zeros, so 03:05:12 becomes 030512. The first attempt
// carries no counter; later ones append theirs, as in -3.
TEST(DamagedSaveFile, NamesCarryTheTimeAndACounter) {
  EXPECT_EQ(DamagedFileName("prefs.db", 0, 1), "prefs.db.damaged-19700101-000000");
  EXPECT_EQ(DamagedFileName("prefs.db", kSecondBeforeDawn, 1), "prefs.db.damaged-20261223-030512");
  EXPECT_EQ(DamagedFileName("prefs.db", kSecondBeforeDawn, 3),
            "prefs.db.damaged-20261223-030512-3");
}

TEST(DamagedSaveFile, NeverOverwritesAnEarlierDamagedFile) {
  testing::TempFolder folder;
  const std::filesystem::path file = folder.path() / "prefs.db";
  const std::string first = DamagedFileName("prefs.db", kSecondBeforeDawn, 1);
  const std::string second = DamagedFileName("prefs.db", kSecondBeforeDawn, 2);
  WriteBytes(folder.path() / first, "first damage");
  // Only a companion of the second name exists, yet that is enough to rule the name out: moving a
  // file's own -shm there would overwrite this one. With the first name taken as well, the counter
  // must reach 3.
  WriteBytes(folder.path() / (second + "-shm"), "second damage's index");
  WriteBytes(file, "third damage");
  const auto moved = MoveAsideDamagedFile(file, kSecondBeforeDawn);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(moved->filename(), DamagedFileName("prefs.db", kSecondBeforeDawn, 3));
  EXPECT_EQ(ReadBytes(*moved), "third damage");
  EXPECT_EQ(ReadBytes(folder.path() / first), "first damage");
  EXPECT_EQ(ReadBytes(folder.path() / (second + "-shm")), "second damage's index");
  // The file is moved, not copied, which leaves its place free for a new one.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(UnwritableDataFolder, FallsBackToMemoryAndSaysSo) {
  testing::TempFolder folder;
  // An ordinary file stands where a parent folder is needed, so the folder cannot be created
  // whatever rights the test runs with.
  WriteBytes(folder.path() / "a file", "in the way");
  LogCapture log;
  Store store(OpenDesktopStoreBackend(folder.path() / "a file" / "saves"));
  store.SetString("driver", "Ace");
  EXPECT_EQ(store.GetString("driver"), "Ace");
  bool error_logged = false;
  // One error among the lines is enough; later lines of other levels do not clear it.
  for (const auto& line : log.lines()) error_logged |= line.level == LogLevel::Error;
  EXPECT_TRUE(error_logged);
  EXPECT_TRUE(log.Contains("memory only"));
}

}  // namespace
}  // namespace engine
