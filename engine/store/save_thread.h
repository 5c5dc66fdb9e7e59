// Commits on a thread of its own, so that the frame that saves goes on while the disk confirms
// the write (about a frame's time on a slow disk). The backend is used only by that thread once
// the first commit has begun; what it says about a commit comes back through Poll and Wait, on
// the caller's thread, so that the log and the player hear of it there.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/store/save_writer.h"

namespace engine {

class SaveThread final : public SaveWriter {
 public:
  explicit SaveThread(std::unique_ptr<StoreBackend> backend);
  // Lets the commit under way end, then stops the thread; the backend closes after it.
  ~SaveThread() override;
  SaveThread(const SaveThread&) = delete;
  SaveThread& operator=(const SaveThread&) = delete;

  StoreEntries LoadAll() override { return backend_->LoadAll(); }
  void Begin(const StoreChanges& changes) override;
  std::optional<CommitOutcome> Poll() override;
  CommitOutcome Wait() override;

 private:
  void Run();

  std::unique_ptr<StoreBackend> backend_;
  std::mutex mutex_;
  std::condition_variable changed_;
  const StoreChanges* job_ = nullptr;      // the commit asked for and not yet ended
  std::optional<CommitOutcome> outcome_;   // how the last commit ended, until taken
  bool stopping_ = false;
  std::thread thread_;  // last, so that it starts once everything it uses is ready
};

}  // namespace engine
