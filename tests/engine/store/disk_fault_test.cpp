// Saves made while the disk fails: the file always holds the last purchase that went through,
// whole, and nothing the game saved is lost: it is either in the file or still pending, and
// it reaches the file once the fault is gone.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/store/save_trouble.h"
#include "engine/store/sqlite_store_backend.h"
#include "engine/store/store.h"
#include "tests/engine/store/fault_vfs.h"
#include "tests/engine/store/sqlite_rows.h"
#include "tests/engine/store/temp_folder.h"
#include "tests/support/test_name.h"

namespace engine {
namespace {

using Saved = std::map<std::string, std::string>;

const Saved kBefore = {{"Money", "100.0"}, {"UnlockCar", "Car1"}};
const Saved kBought = {{"Money", "40.0"}, {"UnlockCar", "Car1,Car2"}};

class FailingDisk : public ::testing::Test {
 protected:
  FailingDisk() {
    SaveTrouble::SetListener([this](LogLevel, std::string_view, std::string_view) { ++told_; });
  }
  ~FailingDisk() override { SaveTrouble::SetListener(nullptr); }

  std::filesystem::path File() const { return saves_ / SqliteStoreBackend::kFileName; }

  // A store on a file that already holds the money and the first car.
  std::unique_ptr<Store> OpenWithFirstCar() {
    auto backend = SqliteStoreBackend::Open(saves_);
    EXPECT_NE(backend, nullptr);
    auto store = std::make_unique<Store>(std::move(backend));
    Buy(*store, 100.0f, "Car1");
    return store;
  }

  static void Buy(Store& store, float money, const char* cars) {
    Store::Batch purchase(store);
    store.SetFloat("Money", money);
    store.SetString("UnlockCar", cars);
  }

  // What another program reads from the file now, through the machine's own file system.
  Saved ReadFromOutside() const {
    sqlite3* raw = nullptr;
    EXPECT_EQ(sqlite3_open_v2(File().c_str(), &raw, SQLITE_OPEN_READONLY, vfs_.machine_name()), SQLITE_OK);
    SqliteDatabase database(raw);
    Saved saved;
    for (const auto& row : testing::Query(raw, "SELECT key, value FROM prefs")) saved[row[0]] = row[1];
    return saved;
  }

  testing::FaultVfs vfs_;
  testing::TempFolder folder_;
  std::filesystem::path saves_ = folder_.path();
  int told_ = 0;
};

TEST_F(FailingDisk, ADiskFailingFromAnyStepOfAPurchaseOnKeepsTheFileWholeAndThePurchasePending) {
  int step = 1;
  for (bool fired = true; fired; ++step) {
    SCOPED_TRACE("failing step " + std::to_string(step));
    LogCapture quiet;
    saves_ = folder_.path() / std::to_string(step);
    auto store = OpenWithFirstCar();
    vfs_.FailFrom(step);
    Buy(*store, 40.0f, "Car1,Car2");
    store->RetryPending(Store::kRetrySeconds * 2);
    fired = vfs_.fired();
    vfs_.Heal();

    const Saved seen = ReadFromOutside();
    EXPECT_TRUE(seen == kBefore || seen == kBought) << "never the money without the car";
    EXPECT_TRUE(seen == kBought || store->HasPending()) << "a purchase not in the file waits in memory";
    EXPECT_EQ(store->GetString("UnlockCar"), "Car1,Car2");

    store->RetryPending(Store::kRetrySeconds * 4);
    EXPECT_FALSE(store->HasPending());
    EXPECT_EQ(ReadFromOutside(), kBought);
    store.reset();
    EXPECT_EQ(ReadFromOutside(), kBought) << "closing keeps it";
  }
  EXPECT_GT(step, 4) << "a purchase writes, syncs and folds its log back";
}

class ObstacleInTheWay;

struct Obstacle {
  const char* name;
  std::function<void(ObstacleInTheWay&)> put;
  std::function<void(ObstacleInTheWay&)> remove;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const Obstacle& c, std::ostream* out) { *out << c.name; }

class ObstacleInTheWay : public FailingDisk, public ::testing::WithParamInterface<Obstacle> {
 public:
  void FillDisk(bool full) { vfs_.SetDiskFull(full); }
  // Another program's open connection with a write begun, as a tool holding the file would.
  void HoldWriteLock() {
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open_v2(File().c_str(), &raw, SQLITE_OPEN_READWRITE, vfs_.machine_name()), SQLITE_OK);
    other_program_.reset(raw);
    ASSERT_EQ(sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  void LetGo() { other_program_.reset(); }

 private:
  SqliteDatabase other_program_;
};

const Obstacle kObstacles[] = {
    {"the disk is full", [](ObstacleInTheWay& test) { test.FillDisk(true); },
     [](ObstacleInTheWay& test) { test.FillDisk(false); }},
    {"another program holds the write lock", [](ObstacleInTheWay& test) { test.HoldWriteLock(); },
     [](ObstacleInTheWay& test) { test.LetGo(); }},
};

TEST_P(ObstacleInTheWay, SavesWaitInMemoryAndAreWrittenOnceItIsGone) {
  LogCapture quiet;
  auto store = OpenWithFirstCar();
  GetParam().put(*this);
  Buy(*store, 40.0f, "Car1,Car2");
  store->SetInt("GameLevel", 2);
  store->RetryPending(Store::kRetrySeconds * 2);
  EXPECT_EQ(ReadFromOutside(), kBefore);
  EXPECT_TRUE(store->HasPending());
  EXPECT_EQ(store->GetInt("GameLevel"), 2);
  EXPECT_EQ(told_, 1) << "the player is told once";

  GetParam().remove(*this);
  store->RetryPending(Store::kRetrySeconds * 4);
  EXPECT_FALSE(store->HasPending());
  Saved all = kBought;
  all["GameLevel"] = "2";
  EXPECT_EQ(ReadFromOutside(), all);
}

INSTANTIATE_TEST_SUITE_P(Obstacles, ObstacleInTheWay, ::testing::ValuesIn(kObstacles),
                         [](const ::testing::TestParamInfo<Obstacle>& info) { return TestName(info.param.name); });

}  // namespace
}  // namespace engine
