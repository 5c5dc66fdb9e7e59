/*
 * Reads are answered from an in-memory map, while changes collect in a pending set until the
 * backend accepts them. A setter or delete records its change in pending_, updates cache_, tells
 * the listener and then calls Flush, which commits unless a batch is open. Only a successful
 * commit empties pending_, so after a failure the whole set goes to the backend again along with
 * any later changes.
 */
#include "engine/store/store.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/store/save_trouble.h"

namespace engine {

Store::Batch::Batch(Store& store) : store_(store) { ++store_.open_batches_; }

Store::Batch::~Batch() {
  // Batches nest by counting: closing an inner one takes the count from 2 to 1 and commits
  // nothing, and the outermost takes it to 0 and flushes.
  if (--store_.open_batches_ == 0) store_.Flush();
}

// Members are initialised in the order the class declares them, so backend_ must stay declared
// before cache_, which is loaded through it.
Store::Store(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), cache_(backend_->LoadAll()), trouble_(SaveTrouble::Current()) {
  // Whatever the backend let through, the game never sees an infinite or undefined number.
  for (auto entry = cache_.begin(); entry != cache_.end();) {
    const float* real = std::get_if<float>(&entry->second);
    if (!real || std::isfinite(*real)) {
      ++entry;
      continue;
    }
    Debug::LogWarning("store: skipped saved '" + entry->first + "': not a finite number");
    // erase returns the entry after the removed one, which is why the loop header does not advance
    // by itself.
    entry = cache_.erase(entry);
  }
}

Store::~Store() {
  if (pending_.empty()) return;
  // Commits directly instead of through Flush, so an open batch does not hold it back and a
  // failure is reported even if failing_ is already set.
  const std::optional<std::string> problem = backend_->Commit(pending_);
  if (!problem) return;
  SaveTrouble::Report(trouble_, LogLevel::Error,
                      "store: progress made since the last save is lost, it could not be written before "
                      "the game closed: " + *problem,
                      kCannotSaveWords);
}

const StoreValue* Store::Find(std::string_view key) const {
  auto found = cache_.find(key);
  return found == cache_.end() ? nullptr : &found->second;
}

int32_t Store::GetInt(std::string_view key, int32_t default_value) const {
  const StoreValue* value = Find(key);
  const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
  return number ? *number : default_value;
}

float Store::GetFloat(std::string_view key, float default_value) const {
  const StoreValue* value = Find(key);
  const float* real = value ? std::get_if<float>(value) : nullptr;
  return real ? *real : default_value;
}

std::string Store::GetString(std::string_view key, std::string_view default_value) const {
  const StoreValue* value = Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(default_value);
}

void Store::SetInt(std::string_view key, int32_t value) { Write(key, StoreValue(value)); }

void Store::SetFloat(std::string_view key, float value) {
  if (!std::isfinite(value)) {
    Debug::LogWarning(std::string("store: refused to save ") +
                      (std::isnan(value) ? "a float that is not a number" : "an infinite float") + " under '" +
                      std::string(key) + "'");
    return;
  }
  Write(key, StoreValue(value));
}

void Store::SetString(std::string_view key, std::string_view value) {
  Write(key, StoreValue(std::string(value)));
}

bool Store::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Store::DeleteKey(std::string_view key) {
  // The backend may still hold a row it could not read for this key: delete it there too.
  pending_.Change(key, std::nullopt);
  auto found = cache_.find(key);
  if (found != cache_.end()) {
    cache_.erase(found);
    Report(key, nullptr);
  }
  Flush();
}

void Store::DeleteAll() {
  pending_.ClearAll();
  StoreEntries removed;
  // The cache is emptied before the listener hears of any key, so a listener that reads the store
  // finds them all gone.
  removed.swap(cache_);
  for (const auto& entry : removed) Report(entry.first, nullptr);
  Flush();
}

void Store::RetryPending(double now) {
  now_ = now;
  // After a failed try at 12.0, calls do nothing until one brings 13.0 or later. Writes do not
  // wait for this; they flush at once.
  if (!pending_.empty() && open_batches_ == 0 && now_ - last_try_ >= kRetrySeconds) Flush();
}

void Store::Write(std::string_view key, StoreValue value) {
  // Copied here because the value is moved into the cache below.
  pending_.Change(key, value);
  auto found = cache_.find(key);
  if (found == cache_.end()) {
    found = cache_.emplace(std::string(key), std::move(value)).first;
  } else {
    found->second = std::move(value);
  }
  // The listener gets a pointer into the cache, and hears of the change before the commit, whether
  // or not that succeeds.
  Report(key, &found->second);
  Flush();
}

void Store::Flush() {
  if (open_batches_ > 0 || pending_.empty()) return;
  // Set before the outcome is known, so failed tries also restart the retry wait.
  last_try_ = now_;
  const std::optional<std::string> problem = backend_->Commit(pending_);
  if (problem) {
    if (!failing_) {
      SaveTrouble::Report(trouble_, LogLevel::Error,
                          "store: could not save (" + *problem +
                              "); the game keeps the change and tries again",
                          kCannotSaveWords);
    }
    failing_ = true;
    return;
  }
  pending_.Reset();
  if (failing_) Debug::Log("store: the changes that were waiting are saved");
  failing_ = false;
}

void Store::Report(std::string_view key, const StoreValue* value) const {
  if (listener_) listener_(key, value);
}

}  // namespace engine
