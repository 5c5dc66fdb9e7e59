/*
 * Applies each change directly to the entries held in memory; nothing here can be refused, so the
 * result is true.
 */
#include "engine/store/memory_store_backend.h"

namespace engine {

bool MemoryStoreBackend::Put(std::string_view key, const StoreValue& value) {
  entries_.insert_or_assign(std::string(key), value);
  return true;
}

bool MemoryStoreBackend::Delete(std::string_view key) {
  // Deleting a missing key changes nothing and still succeeds.
  if (auto found = entries_.find(key); found != entries_.end()) entries_.erase(found);
  return true;
}

bool MemoryStoreBackend::DeleteAll() {
  entries_.clear();
  return true;
}

}  // namespace engine
