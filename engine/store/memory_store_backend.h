// A backend that forgets everything when the program ends: for tests, and for a session
// whose data folder cannot be written.
#pragma once

#include "engine/store/store_backend.h"

namespace engine {

class MemoryStoreBackend final : public StoreBackend {
 public:
  MemoryStoreBackend() = default;
  explicit MemoryStoreBackend(StoreEntries entries) : entries_(std::move(entries)) {}

  StoreEntries LoadAll() override { return entries_; }
  bool Put(std::string_view key, const StoreValue& value) override;
  bool Delete(std::string_view key) override;
  bool DeleteAll() override;

 private:
  StoreEntries entries_;
};

}  // namespace engine
