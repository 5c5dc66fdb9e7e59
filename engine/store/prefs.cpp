#include "engine/store/prefs.h"

#include <utility>

#include "engine/store/memory_store_backend.h"
#include "engine/store/world_saves.h"

namespace engine {

Store& Prefs::Current() {
  WorldSaves& saves = CurrentSaves();
  if (!saves.store) saves.store = std::make_unique<Store>(std::make_unique<MemoryStoreBackend>());
  return *saves.store;
}

void Prefs::Install(std::unique_ptr<Store> store) {
  // The old store closes first, writing what it still holds, before the new one takes over.
  CurrentSaves().store.reset();
  CurrentSaves().store = std::move(store);
}

}  // namespace engine
