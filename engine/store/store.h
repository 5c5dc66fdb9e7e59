// The game's saves: integers, floats and strings by key. Reads come from a cache filled
// once at start, so they never touch the disk; each write reaches the backend before the
// call returns. A key saved with one kind reads as the caller's default for any other kind.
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

  // Reads everything the backend holds, once; `backend` must not be null. Trouble is told to
  // the listener of the world current now (see SaveTrouble::Current).
  explicit Store(std::unique_ptr<StoreBackend> backend);
  // A last try for pending writes; what still fails is reported as lost.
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

  // `now` is any clock in seconds, called as often as wanted (every frame): pending writes
  // are tried again once kRetrySeconds have passed since the last try.
  void RetryPending(double now);
  // Whether some writes so far live only in memory.
  bool HasPending() const { return !pending_.empty(); }

  void SetWriteListener(WriteListener listener) { listener_ = std::move(listener); }

  // The value under `key` whatever its kind; null when absent.
  const StoreValue* Find(std::string_view key) const;

 private:
  void Write(std::string_view key, StoreValue value);
  void Report(std::string_view key, const StoreValue* value) const;
  // Commits what is pending unless a batch is open.
  void Flush();

  std::unique_ptr<StoreBackend> backend_;
  StoreEntries cache_;
  StoreChanges pending_;
  int open_batches_ = 0;
  bool failing_ = false;    // the last commit failed; said once until one succeeds
  double now_ = 0.0;        // the latest time RetryPending was given
  double last_try_ = 0.0;   // when the backend was last asked to commit
  WriteListener listener_;
  const SaveTrouble::Listener& trouble_;
};

}  // namespace engine
