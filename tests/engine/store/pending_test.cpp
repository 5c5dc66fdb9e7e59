// Saves the backend refuses stay pending in memory and are written at the next chance.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/prefs.h"
#include "engine/store/save_trouble.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// What the backend was given and holds, seen by the test after the store owns it.
struct BackendLog {
  // Read on every commit, so a test can flip it at any moment although the store already owns the
  // backend.
  bool refusing = false;
  std::vector<StoreChanges> commits;  // every commit asked for, refused ones too
  // Holds only what got past the refusal, so it stands for the disk's contents.
  MemoryStoreBackend kept;
};

class RefusingBackend final : public StoreBackend {
 public:
  // Keeps a reference, not a copy: the log must outlive the store, because a closing store may
  // still commit. The fixture's log does, as each test's store goes first.
  explicit RefusingBackend(BackendLog& log) : log_(log) {}
  StoreEntries LoadAll() override { return log_.kept.LoadAll(); }
  std::optional<std::string> Commit(const StoreChanges& changes) override {
    // Recorded before the refusal check, so the size of the list counts attempts rather than
    // successes.
    log_.commits.push_back(changes);
    if (log_.refusing) return std::string("disk full");
    return log_.kept.Commit(changes);
  }

 private:
  BackendLog& log_;
};

class PendingSaves : public ::testing::Test {
 protected:
  // Set with no world open, so it hears trouble from stores made outside a world. Each report must
  // carry the same fixed words for the player, while the line holds the details.
  PendingSaves() {
    SaveTrouble::SetListener([this](LogLevel, std::string_view line, std::string_view words) {
      trouble_.push_back(std::string(line));
      EXPECT_EQ(words, kCannotSaveWords);
    });
  }
  ~PendingSaves() override { SaveTrouble::SetListener(nullptr); }

  std::unique_ptr<Store> MakeStore() { return std::make_unique<Store>(std::make_unique<RefusingBackend>(log_)); }
  StoreEntries Kept() { return log_.kept.LoadAll(); }

  BackendLog log_;
  std::vector<std::string> trouble_;
};

TEST_F(PendingSaves, ARefusedSaveIsKeptAndWrittenAtTheNextChance) {
  const std::pair<const char*, std::function<void(std::unique_ptr<Store>&)>> chances[] = {
      {"the next save", [](std::unique_ptr<Store>& store) { store->SetInt("level", 2); }},
      {"a retry a second later", [](std::unique_ptr<Store>& store) { store->RetryPending(1.5); }},
      {"closing the game", [](std::unique_ptr<Store>& store) { store.reset(); }},
  };
  for (const auto& [chance, take] : chances) {
    SCOPED_TRACE(chance);
    // Assigned in place, so the address a backend refers to stays valid. The store of the previous
    // pass is already gone by now.
    log_ = BackendLog();
    trouble_.clear();
    LogCapture captured;
    auto store = MakeStore();
    log_.refusing = true;
    store->SetFloat("money", 120.0f);
    store->SetString("cars", "Car1,Car2");
    // Each of the two saves made its own attempt. Half a second is less than the wait, so the
    // count must stay at two.
    store->RetryPending(0.5);
    EXPECT_EQ(log_.commits.size(), 2u) << "a retry waits a second after the last try";
    EXPECT_EQ(store->GetFloat("money"), 120.0f);
    EXPECT_TRUE(store->HasPending());
    EXPECT_TRUE(Kept().empty());
    ASSERT_EQ(trouble_.size(), 1u) << "the player is told once";
    EXPECT_NE(trouble_[0].find("disk full"), std::string::npos);

    log_.refusing = false;
    // The last chance leaves the store null, which is why the check for pending saves below allows
    // for that.
    take(store);
    const StoreEntries kept = Kept();
    EXPECT_EQ(kept.at("money"), StoreValue(120.0f));
    EXPECT_EQ(kept.at("cars"), StoreValue(std::string("Car1,Car2")));
    EXPECT_TRUE(!store || !store->HasPending());
    EXPECT_EQ(trouble_.size(), 1u);
  }
}

TEST_F(PendingSaves, ClosingWithSavesStillRefusedSaysTheyAreLost) {
  auto store = MakeStore();
  log_.refusing = true;
  store->SetInt("level", 3);
  store.reset();
  // The first line comes from the refused save, the second from the last attempt made while
  // closing.
  ASSERT_EQ(trouble_.size(), 2u);
  EXPECT_NE(trouble_[1].find("lost"), std::string::npos);
}

TEST_F(PendingSaves, AWorldClosingWithSavesStillRefusedTellsItsOwnListener) {
  std::vector<std::string> heardByTheWorld;
  {
    // The listener set in this block belongs to the world, as does the installed store. The
    // block's end closes both, so the list of heard lines is declared outside to outlive them.
    World world;
    SaveTrouble::SetListener([&](LogLevel, std::string_view line, std::string_view) {
      heardByTheWorld.push_back(std::string(line));
    });
    Prefs::Install(MakeStore());
    log_.refusing = true;
    Prefs::SetInt("level", 3);
  }
  ASSERT_EQ(heardByTheWorld.size(), 2u);
  EXPECT_NE(heardByTheWorld[1].find("lost"), std::string::npos);
  EXPECT_TRUE(trouble_.empty()) << "nothing reaches the listener kept outside any world";
}

TEST_F(PendingSaves, WritesOfABatchAreOneCommitWhenTheOutermostBatchEnds) {
  auto store = MakeStore();
  {
    Store::Batch purchase(*store);
    store->SetFloat("money", 50.0f);
    {
      Store::Batch inner(*store);
      store->SetString("cars", "Car1,Car2");
    }
    // Ten seconds is well past the retry wait, so only the open batch can be holding the commit
    // back. The inner batch has already ended and must not have committed either.
    store->RetryPending(10.0);
    EXPECT_TRUE(log_.commits.empty());
    EXPECT_EQ(store->GetString("cars"), "Car1,Car2");
  }
  ASSERT_EQ(log_.commits.size(), 1u);
  EXPECT_EQ(log_.commits[0].keys.size(), 2u);
  EXPECT_EQ(Kept().size(), 2u);
}

TEST_F(PendingSaves, RefusedChangesMergeSoTheLatestOfEachKeyIsWritten) {
  auto store = MakeStore();
  store->SetInt("gone", 1);
  log_.refusing = true;
  store->SetInt("level", 2);
  store->SetInt("level", 3);
  store->DeleteKey("gone");
  // Drops the pending changes to "level" and "gone", leaving a clear followed by the later
  // "money". The clear must still reach the backend, because "gone" was written there before the
  // refusals began.
  store->DeleteAll();
  store->SetFloat("money", 5.0f);
  log_.refusing = false;
  store->RetryPending(1.0);
  EXPECT_TRUE(log_.commits.back().clearAll);
  EXPECT_EQ(Kept(), (StoreEntries{{"money", 5.0f}}));
}

}  // namespace
}  // namespace engine
