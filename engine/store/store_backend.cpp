/*
 * Gathers changes into a set with one entry per key; the single-change calls each wrap theirs in a
 * new set, commit it at once and log a failure.
 */
#include "engine/store/store_backend.h"

#include "engine/core/log.h"

namespace engine {

namespace {

bool CommitLogged(StoreBackend& backend, const StoreChanges& changes, std::string_view what) {
  const std::optional<std::string> problem = backend.Commit(changes);
  if (problem) Debug::LogError("store: could not " + std::string(what) + ": " + *problem);
  return !problem;
}

}  // namespace

void StoreChanges::Change(std::string_view key, std::optional<StoreValue> value) {
  // A linear search, so each call costs more as more different keys wait.
  for (StoreChange& change : keys) {
    if (change.key == key) {
      change.value = std::move(value);
      return;
    }
  }
  keys.push_back({std::string(key), std::move(value)});
}

void StoreChanges::ClearAll() {
  clearAll = true;
  // Earlier changes would be wiped by the clear anyway. Those added later apply after it: set a,
  // clear, set b leaves clearAll and b alone.
  keys.clear();
}

void StoreChanges::Reset() {
  clearAll = false;
  keys.clear();
}

bool StoreBackend::Put(std::string_view key, const StoreValue& value) {
  StoreChanges changes;
  changes.Change(key, value);
  return CommitLogged(*this, changes, "save '" + std::string(key) + "'");
}

bool StoreBackend::Delete(std::string_view key) {
  StoreChanges changes;
  changes.Change(key, std::nullopt);
  return CommitLogged(*this, changes, "delete '" + std::string(key) + "'");
}

bool StoreBackend::DeleteAll() {
  StoreChanges changes;
  changes.ClearAll();
  return CommitLogged(*this, changes, "delete every key");
}

}  // namespace engine
