// A backend that forgets everything when the program ends: for tests, and for a session
// whose save file cannot be written (it may start from what that file held).
#pragma once

#include "engine/store/store_backend.h"

namespace engine {

class MemoryStoreBackend final : public StoreBackend {
 public:
  MemoryStoreBackend() = default;
  explicit MemoryStoreBackend(StoreEntries entries) : entries_(std::move(entries)) {}

  StoreEntries LoadAll() override { return entries_; }
  std::optional<std::string> Commit(const StoreChanges& changes) override;

 private:
  StoreEntries entries_;
};

}  // namespace engine
