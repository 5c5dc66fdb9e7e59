/*
 * Hands one commit at a time to a worker thread through job_ and outcome_, both guarded by the
 * mutex, with one condition variable waking either side.
 */
#include "engine/store/save_thread.h"

#include <utility>

namespace engine {

SaveThread::SaveThread(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), thread_([this] { Run(); }) {}

SaveThread::~SaveThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void SaveThread::Begin(const StoreChanges& changes) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &changes;
  }
  changed_.notify_all();
}

std::optional<CommitOutcome> SaveThread::Poll() {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::exchange(outcome_, std::nullopt);
}

CommitOutcome SaveThread::Wait() {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this] { return !job_; });
  // With no commit under way and no result left to collect, this is an empty outcome, which reads
  // as saved.
  return std::exchange(outcome_, std::nullopt).value_or(CommitOutcome{});
}

void SaveThread::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A commit asked for before the stop is still made.
    changed_.wait(lock, [this] { return job_ || stopping_; });
    if (!job_) return;
    const StoreChanges& changes = *job_;
    // The commit runs without the lock, so Poll does not block on the disk meanwhile.
    lock.unlock();
    CommitOutcome outcome{backend_->Commit(changes)};
    lock.lock();
    job_ = nullptr;
    outcome_ = std::move(outcome);
    changed_.notify_all();
  }
}

}  // namespace engine
