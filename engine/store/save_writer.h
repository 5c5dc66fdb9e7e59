// Where a store's commits are made: at once, in the call that saves (the browser, which has no
// threads, and tests), or on a thread of its own so that a frame never waits for the disk
// (desktop, see save_thread.h). One commit is under way at a time, so saves reach the backend
// in the order they were made.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/store/store_backend.h"

namespace engine {

// How a commit ended: nothing when saved, otherwise why not (as StoreBackend::Commit says).
struct CommitOutcome {
  std::optional<std::string> problem;
};

class SaveWriter {
 public:
  virtual ~SaveWriter() = default;

  // Everything the backend holds; asked once, before the first commit.
  virtual StoreEntries LoadAll() = 0;
  // Starts committing `changes`, which must stay as they are until the commit has ended; only
  // when no commit is under way.
  virtual void Begin(const StoreChanges& changes) = 0;
  // How the commit under way ended, once it has (and only once); nothing while it runs.
  virtual std::optional<CommitOutcome> Poll() = 0;
  // Waits for the commit under way to end, and says how.
  virtual CommitOutcome Wait() = 0;
};

// Commits in the call that begins them.
class InlineSaveWriter final : public SaveWriter {
 public:
  explicit InlineSaveWriter(std::unique_ptr<StoreBackend> backend) : backend_(std::move(backend)) {}

  StoreEntries LoadAll() override { return backend_->LoadAll(); }
  void Begin(const StoreChanges& changes) override { outcome_ = CommitOutcome{backend_->Commit(changes)}; }
  std::optional<CommitOutcome> Poll() override { return std::exchange(outcome_, std::nullopt); }
  CommitOutcome Wait() override { return std::exchange(outcome_, std::nullopt).value_or(CommitOutcome{}); }

 private:
  std::unique_ptr<StoreBackend> backend_;
  std::optional<CommitOutcome> outcome_;
};

}  // namespace engine
