// Where the save store keeps its values: a file on desktop, the browser's storage on the
// web, memory in tests. The store caches everything, so a backend is read once at start.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/store_value.h"

namespace engine {

using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

struct StoreChange {
  std::string key;
  std::optional<StoreValue> value;  // nothing when the key is removed
};

// Changes that belong together: every key removed first when `clearAll`, then each key set
// to its value, or removed when it has none. Kept in a list that is reused, so that saving
// the same few keys again and again during a race does not allocate.
struct StoreChanges {
  bool clearAll = false;
  std::vector<StoreChange> keys;  // each key once

  // Replaces an earlier change of the same key.
  void Change(std::string_view key, std::optional<StoreValue> value);
  void ClearAll();
  // Empty again, keeping the list's room.
  void Reset();
  bool empty() const { return !clearAll && keys.empty(); }
};

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;

  // Every entry that reads back as a valid value; anything else is left out (and logged).
  virtual StoreEntries LoadAll() = 0;

  // Makes all of `changes` durable at once, or none of them. Nothing when they are saved,
  // otherwise why not, for the caller to say; the backend itself logs nothing about it.
  virtual std::optional<std::string> Commit(const StoreChanges& changes) = 0;

  // One change at a time. False when it could not be saved, with the reason logged.
  bool Put(std::string_view key, const StoreValue& value);
  bool Delete(std::string_view key);
  bool DeleteAll();
};

}  // namespace engine
