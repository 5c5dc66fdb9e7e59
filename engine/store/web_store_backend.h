// Saves in the browser: the page's localStorage, one entry a key, holding the value in the
// store's text form ("int:3", "float:120", "string:car2") so each key keeps its kind as in
// prefs.db. localStorage writes are done when the call returns; a change the browser refuses
// (private modes, a full quota) stays pending in the store and is tried again.
#pragma once

#include <memory>

#include "engine/store/store_backend.h"

namespace engine {

class WebStoreBackend final : public StoreBackend {
 public:
  // Entries whose text is not a value the store wrote are left out (and logged), so they read
  // as the game's defaults; they stay in storage until the game saves that key again.
  StoreEntries LoadAll() override;
  // All of it or none: a refused part puts back what was done. Clearing removes every entry
  // of the page's storage, since the page's origin is the game's own.
  std::optional<std::string> Commit(const StoreChanges& changes) override;
};

}  // namespace engine
