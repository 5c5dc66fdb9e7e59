/*
 * Applies changes to entries held in memory and never reports a problem.
 */
#include "engine/store/memory_store_backend.h"

namespace engine {

std::optional<std::string> MemoryStoreBackend::Commit(const StoreChanges& changes) {
  // Clearing comes first, so values set in the same batch survive it.
  if (changes.clearAll) entries_.clear();
  for (const auto& [key, value] : changes.keys) {
    if (value) {
      entries_.insert_or_assign(key, *value);
    } else if (auto found = entries_.find(key); found != entries_.end()) {
      entries_.erase(found);
    }
  }
  return std::nullopt;
}

}  // namespace engine
