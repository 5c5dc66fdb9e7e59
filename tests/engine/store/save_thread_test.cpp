// Saves committed on the save thread: a save made while the disk is still busy with the one
// before waits its turn, so the backend sees them in the order they were made, and closing
// the store (or its world) writes every save that was still waiting.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/prefs.h"
#include "engine/store/save_thread.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// A disk the test holds up: each commit waits until the test lets it through, so the test
// knows which saves came while one was under way. Shared with the backend, which the store
// owns and may close before the test ends.
class SlowDisk {
 public:
  // Called on the save thread.
  std::optional<std::string> Commit(const StoreChanges& changes) {
    std::unique_lock<std::mutex> lock(mutex_);
    seen_.push_back(changes);
    changed_.notify_all();
    changed_.wait(lock, [this] { return let_through_ >= seen_.size(); });
    if (refusing_) return std::string("disk full");
    return kept_.Commit(changes);
  }
  // Waits until the save thread has begun `count` commits in all.
  void WaitForCommits(size_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return seen_.size() >= count; });
  }
  // Lets every commit through from now on.
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    let_through_ = SIZE_MAX;
    changed_.notify_all();
  }
  void Refuse(bool refusing) {
    std::lock_guard<std::mutex> lock(mutex_);
    refusing_ = refusing;
  }
  std::vector<StoreChanges> seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }
  StoreEntries kept() {
    std::lock_guard<std::mutex> lock(mutex_);
    return kept_.LoadAll();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<StoreChanges> seen_;
  size_t let_through_ = 0;
  bool refusing_ = false;
  MemoryStoreBackend kept_;
};

class SlowDiskBackend final : public StoreBackend {
 public:
  explicit SlowDiskBackend(std::shared_ptr<SlowDisk> disk) : disk_(std::move(disk)) {}
  StoreEntries LoadAll() override { return disk_->kept(); }
  std::optional<std::string> Commit(const StoreChanges& changes) override { return disk_->Commit(changes); }

 private:
  std::shared_ptr<SlowDisk> disk_;
};

std::vector<std::string> Keys(const StoreChanges& changes) {
  std::vector<std::string> keys;
  for (const StoreChange& change : changes.keys) keys.push_back(change.key);
  return keys;
}

struct SaveThreadTest : ::testing::Test {
  std::unique_ptr<Store> MakeStore() {
    return std::make_unique<Store>(std::make_unique<SaveThread>(std::make_unique<SlowDiskBackend>(disk)));
  }
  std::shared_ptr<SlowDisk> disk = std::make_shared<SlowDisk>();
};

TEST_F(SaveThreadTest, SavesMadeWhileOneIsWrittenFollowItTogetherInTheOrderMade) {
  auto store = MakeStore();
  store->SetInt("GameLevel", 2);
  disk->WaitForCommits(1);
  store->SetFloat("Money", 10.0f);
  store->SetInt("GameLevel", 3);
  {
    Store::Batch purchase(*store);
    store->SetFloat("Money", 5.0f);
    store->SetString("UnlockCar", "Car1,Car2");
  }
  store->RetryPending(5.0);
  EXPECT_EQ(disk->seen().size(), 1u) << "one commit at a time";
  EXPECT_EQ(store->GetInt("GameLevel"), 3) << "the game reads what it saved at once";
  EXPECT_EQ(store->GetFloat("Money"), 5.0f);

  disk->Open();
  store->FinishSaves();
  EXPECT_FALSE(store->HasPending());
  const std::vector<StoreChanges> seen = disk->seen();
  ASSERT_EQ(seen.size(), 2u) << "what waited goes in one commit, the purchase whole";
  EXPECT_EQ(Keys(seen[0]), std::vector<std::string>{"GameLevel"});
  EXPECT_EQ(Keys(seen[1]), (std::vector<std::string>{"Money", "GameLevel", "UnlockCar"}));
  EXPECT_EQ(disk->kept(), (StoreEntries{{"GameLevel", 3}, {"Money", 5.0f}, {"UnlockCar", std::string("Car1,Car2")}}));
}

TEST_F(SaveThreadTest, ARefusedCommitIsTriedAgainBeforeWhatCameAfterItWithTheLatestValues) {
  auto store = MakeStore();
  LogCapture log;
  disk->Refuse(true);
  store->SetInt("GameLevel", 2);
  store->SetInt("GuideLevel", 1);
  disk->WaitForCommits(1);
  store->SetInt("GameLevel", 3);
  store->DeleteKey("ToileitLevel");
  disk->Open();
  store->FinishSaves();  // the waiting saves are tried once and refused too
  ASSERT_EQ(disk->seen().size(), 2u);
  EXPECT_EQ(Keys(disk->seen()[1]), (std::vector<std::string>{"GameLevel", "GuideLevel", "ToileitLevel"}));
  EXPECT_TRUE(store->HasPending());
  EXPECT_EQ(store->GetInt("GameLevel"), 3);

  disk->Refuse(false);
  store->RetryPending(Store::kRetrySeconds * 2);
  store->FinishSaves();
  EXPECT_EQ(disk->kept(), (StoreEntries{{"GameLevel", 3}, {"GuideLevel", 1}}));
  EXPECT_FALSE(store->HasPending());
}

TEST_F(SaveThreadTest, ClosingWritesEverySaveStillWaiting) {
  const struct {
    const char* how;
    bool throughItsWorld;
  } closings[] = {{"the store closes", false}, {"its world closes, as the game quits", true}};
  for (const auto& closing : closings) {
    SCOPED_TRACE(closing.how);
    disk = std::make_shared<SlowDisk>();
    {
      World world;
      Prefs::Install(MakeStore());
      Prefs::SetFloat("Money", 120.0f);
      disk->WaitForCommits(1);
      Prefs::SetString("UnlockCar", "Car1,Car2");
      Prefs::SetFloat("Money", 20.0f);
      disk->Open();
      if (!closing.throughItsWorld) Prefs::Install(nullptr);
    }
    EXPECT_EQ(disk->kept(), (StoreEntries{{"Money", 20.0f}, {"UnlockCar", std::string("Car1,Car2")}}));
  }
}

}  // namespace
}  // namespace engine
