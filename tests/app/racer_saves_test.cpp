// The program keeps its promises about saves when something outside gets in the way: the
// player hears of it once, on standard error, and the save file is left exactly as it was.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tests/app/racer_run.h"
#include "tests/support/test_name.h"

namespace racer_test {
namespace {

constexpr const char* kSaved = "PRAGMA journal_mode=WAL; CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
                               "INSERT INTO prefs VALUES ('Money', 'float', 50.0);";

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct Closer {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
};

// Whatever a case holds on to while the game runs: a lock, an open connection.
struct Holding {
  int lockFile = -1;
  std::unique_ptr<sqlite3, Closer> connection;
  ~Holding() {
    if (lockFile >= 0) close(lockFile);
  }
};

struct Obstacle {
  const char* name;
  std::function<void(const std::filesystem::path& saves, Holding& holding)> put;
  bool asAnotherUser;                // root reads any file: the player is someone else then
  std::vector<const char*> said;     // each once on standard error
  double firstMoney;                 // after the first coin: the saved 50 and 10, if it could be read
};

void RunAsAnotherUser(const std::filesystem::path& folder) {
  chmod(folder.c_str(), 0777);
  chmod(folder.parent_path().c_str(), 0777);
}

const Obstacle kObstacles[] = {
    {"another copy of the game holds the folder",
     [](const std::filesystem::path& saves, Holding& holding) {
       holding.lockFile = open((saves / "prefs.lock").c_str(), O_RDWR | O_CREAT, 0644);
       ASSERT_EQ(flock(holding.lockFile, LOCK_EX | LOCK_NB), 0);
     },
     false,
     {"another copy of the game is using"},
     60.0},
    {"another program holds the file's write lock",
     [](const std::filesystem::path& saves, Holding& holding) {
       sqlite3* raw = nullptr;
       ASSERT_EQ(sqlite3_open((saves / "prefs.db").c_str(), &raw), SQLITE_OK);
       holding.connection.reset(raw);
       ASSERT_EQ(sqlite3_exec(raw, "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
     },
     false,
     {"could not save", "is lost"},
     60.0},
    {"the shared-memory companion is a folder",
     [](const std::filesystem::path& saves, Holding&) { std::filesystem::create_directory(saves / "prefs.db-shm"); },
     false,
     {"keeps its saves in memory only"},
     60.0},
    {"the file may not be read or written",
     [](const std::filesystem::path& saves, Holding&) { chmod((saves / "prefs.db").c_str(), 0); },
     true,
     {"Permission denied"},
     10.0},
    {"the folder may only be read",
     [](const std::filesystem::path& saves, Holding&) {
       // The player owns the file but may make nothing beside it: no log, no lock.
       if (geteuid() == 0) {
         ASSERT_EQ(chown((saves / "prefs.db").c_str(), 65534, 65534), 0);
       }
       chmod(saves.c_str(), 0555);
     },
     true,
     {"keeps its saves in memory only"},
     60.0},
    {"the file may only be read",
     [](const std::filesystem::path& saves, Holding&) { chmod((saves / "prefs.db").c_str(), 0444); },
     true,
     {"keeps its saves in memory only"},
     60.0},
};

class SavesInTheWay : public ::testing::TestWithParam<Obstacle> {};

TEST_P(SavesInTheWay, AreSaidOnceAndTheFileIsLeftAsItWas) {
  const Obstacle& obstacle = GetParam();
  TempDir work;
  const std::filesystem::path saves = work / "saves";
  std::filesystem::create_directory(saves);
  {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open((saves / "prefs.db").c_str(), &raw), SQLITE_OK);
    std::unique_ptr<sqlite3, Closer> database(raw);
    ASSERT_EQ(sqlite3_exec(raw, kSaved, nullptr, nullptr, nullptr), SQLITE_OK);
  }
  std::vector<std::string> launcher;
  if (obstacle.asAnotherUser && geteuid() == 0) {
    RunAsAnotherUser(saves);
    launcher = {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
  }
  auto holding = std::make_unique<Holding>();
  obstacle.put(saves, *holding);
  const std::string before = Bytes(saves / "prefs.db");

  // The guide level's first coins are picked up a little after 20 seconds.
  const RunResult run = RunRacerWithEvents(
      work, {"--headless", "--autoplay", "--seed", "3", "--frames", "1400", "--data-dir", saves.string()}, launcher);
  EXPECT_EQ(run.status, 0) << run.output;
  for (const char* said : obstacle.said) EXPECT_EQ(Count(run.output, said), 1u) << said << " in\n" << run.output;
  EXPECT_EQ(Count(run.output, "racer: store: "), obstacle.said.size()) << run.output;
  holding.reset();
  chmod(saves.c_str(), 0755);
  chmod((saves / "prefs.db").c_str(), 0644);
  EXPECT_EQ(Bytes(saves / "prefs.db"), before);
  for (const auto& entry : std::filesystem::directory_iterator(saves))
    EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
  // The session plays on, in memory, from the saved money when the file could be read.
  const auto money = OfType(ParseEvents(run.events), "store");
  ASSERT_FALSE(money.empty());
  EXPECT_EQ(money.front()["key"], "Money");
  EXPECT_EQ(money.front()["value"], obstacle.firstMoney);
}

// A save is on disk by the time the frame that made it ends: a run stopped in the very frame
// after the first run's last save still finds it in the file.
TEST(RacerSaves, TheLastSaveBeforeQuittingIsInTheFile) {
  const auto play = [](const TempDir& work, int frames) {
    return RunRacerWithEvents(work, {"--headless", "--autoplay", "--seed", "3", "--frames", std::to_string(frames),
                                     "--data-dir", (work / "saves").string()});
  };
  TempDir first;
  const RunResult whole = play(first, 1400);
  ASSERT_EQ(whole.status, 0) << whole.output;
  const auto saves = OfType(ParseEvents(whole.events), "store");
  ASSERT_FALSE(saves.empty());
  const nlohmann::json& last = saves.back();

  TempDir second;
  const RunResult cut = play(second, last["frame"].get<int>() + 1);
  ASSERT_EQ(cut.status, 0) << cut.output;
  ASSERT_EQ(OfType(ParseEvents(cut.events), "store").back(), last);
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open_v2((second / "saves" / "prefs.db").c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  std::unique_ptr<sqlite3, Closer> database(raw);
  sqlite3_stmt* row = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(raw, "SELECT value FROM prefs WHERE key = ?1", -1, &row, nullptr), SQLITE_OK);
  const std::string key = last["key"];
  sqlite3_bind_text(row, 1, key.c_str(), -1, SQLITE_TRANSIENT);
  ASSERT_EQ(sqlite3_step(row), SQLITE_ROW) << key << " is not in the file";
  EXPECT_EQ(sqlite3_column_double(row, 0), last["value"].get<double>()) << key;
  sqlite3_finalize(row);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, SavesInTheWay, ::testing::ValuesIn(kObstacles),
                         [](const ::testing::TestParamInfo<Obstacle>& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace racer_test
