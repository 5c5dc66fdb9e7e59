// Saves in the browser: the page's localStorage, one entry a key, holding the value in the
// store's text form ("int:3", "float:120", "string:car2") so each key keeps its kind as in
// prefs.db. localStorage writes are done when the call returns; a browser that refuses
// storage (private modes, a full quota) leaves the game playing from memory for the session.
#pragma once

#include <memory>

#include "engine/store/store_backend.h"

namespace engine {

class WebStoreBackend final : public StoreBackend {
 public:
  // Entries whose text is not a value the store wrote are left out (and logged), so they read
  // as the game's defaults; they stay in storage until the game saves that key again.
  StoreEntries LoadAll() override;
  bool Put(std::string_view key, const StoreValue& value) override;
  bool Delete(std::string_view key) override;
  // The page's origin is the game's own, so every entry of its storage goes.
  bool DeleteAll() override;
};

}  // namespace engine
