// The game's saves: integers, floats and strings by key. Reads come from a cache filled
// once at start, so they never touch the disk; each write is handed to the store's writer
// (see save_writer.h) in the call that makes it, or, while the writer is still busy with the
// one before, as soon as that one ends: saves reach the backend in the order they were made.
// A key saved with one kind reads as the caller's default for any other kind.
//
// A write the backend cannot make (a full disk, a file another program holds) is never
// lost: it stays pending in memory, reads back as written, and goes to the backend with the
// next write, at the next retry and when the store closes. The first failure is reported
// as save trouble (see save_trouble.h); recovering is logged.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/save_trouble.h"
#include "engine/store/save_writer.h"
#include "engine/store/store_backend.h"
#include "engine/store/store_value.h"

namespace engine {

class Store {
 public:
  // Called after every write. `value` is the new value, or null when the key was deleted
  // (DeleteAll reports each key it removed, in key order; deleting an absent key reports
  // nothing).
  using WriteListener = std::function<void(std::string_view key, const StoreValue* value)>;

  // How long pending writes wait before RetryPending tries them again on its own.
  static constexpr double kRetrySeconds = 1.0;

  // Writes made while a batch is open reach the backend together, in one commit, when the
  // outermost batch closes: a purchase never saves the money spent without the car bought.
  class Batch {
   public:
    explicit Batch(Store& store);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Store& store_;
  };

  // Reads everything the backend holds, once; `backend` must not be null. Commits are made in
  // the call that saves. Trouble is told to the listener of the world current now (see
  // SaveTrouble::Current).
  explicit Store(std::unique_ptr<StoreBackend> backend);
  // The same, with commits made by `writer`.
  explicit Store(std::unique_ptr<SaveWriter> writer);
  // Finishes every save (FinishSaves); what still fails is reported as lost.
  ~Store();
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  int32_t GetInt(std::string_view key, int32_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;

  void SetInt(std::string_view key, int32_t value);
  // A value that is not finite is refused (and logged): no game value is infinite, and a
  // saved file cannot hold a value that is not a number.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // `now` is any clock in seconds, called as often as wanted (every frame): writes made while
  // the writer was busy go to it once it is done, and writes it could not make are tried
  // again once kRetrySeconds have passed since the last try.
  void RetryPending(double now);
  // Waits until the writer has ended every commit, and tries pending writes once more; what
  // still cannot be written stays pending.
  void FinishSaves();
  // Whether some writes so far live only in memory, not yet handed to the writer or refused.
  bool HasPending() const { return !pending_.empty(); }

  void SetWriteListener(WriteListener listener) { listener_ = std::move(listener); }

  // The value under `key` whatever its kind; null when absent.
  const StoreValue* Find(std::string_view key) const;

 private:
  void Write(std::string_view key, StoreValue value);
  void Report(std::string_view key, const StoreValue* value) const;
  // Hands what is pending to the writer unless a batch is open.
  void Flush();
  // Hands what is pending to the writer when it is free, and takes in at once how the commit
  // ended when the writer commits in the call.
  void BeginCommit();
  // Takes in how the commit under way ended, once it has.
  void Collect(std::optional<CommitOutcome> outcome);

  std::unique_ptr<SaveWriter> writer_;
  StoreEntries cache_;
  StoreChanges pending_;    // not yet handed to the writer
  StoreChanges writing_;    // handed to the writer, in a commit not yet ended
  bool committing_ = false;
  std::string problem_;     // why the last commit failed
  int open_batches_ = 0;
  bool failing_ = false;    // the last commit failed; said once until one succeeds
  double now_ = 0.0;        // the latest time RetryPending was given
  double last_try_ = 0.0;   // when the backend was last asked to commit
  WriteListener listener_;
  const SaveTrouble::Listener& trouble_;
};

}  // namespace engine
