// Where the save store keeps its values: a file on desktop, the browser's storage on the
// web, memory in tests. The store caches everything, so a backend is read once at start.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/store/store_value.h"

namespace engine {

using StoreEntries = std::map<std::string, StoreValue, std::less<>>;

class StoreBackend {
 public:
  virtual ~StoreBackend() = default;

  // Every entry that reads back as a valid value; anything else is left out (and logged).
  virtual StoreEntries LoadAll() = 0;

  // Each returns once the change is durable. False when it could not be saved; the backend
  // has already logged why.
  virtual bool Put(std::string_view key, const StoreValue& value) = 0;
  virtual bool Delete(std::string_view key) = 0;
  virtual bool DeleteAll() = 0;
};

}  // namespace engine
