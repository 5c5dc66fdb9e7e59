/*
 * Listeners are kept in the order they were added, under ids that only rise, and Invoke uses that
 * order to step through the list while callbacks change it. Owned entries are checked just before
 * their turn and erased when the owner is gone.
 */
#include "engine/ui/ui_event.h"

#include <algorithm>

namespace engine {

int UiEvent::AddListener(Listener listener) {
  listeners_.push_back({nextId_, std::move(listener), false, {}});
  return nextId_++;
}

int UiEvent::AddListener(Component* owner, Listener listener) {
  listeners_.push_back({nextId_, std::move(listener), true, Handle<Component>(owner)});
  return nextId_++;
}

void UiEvent::RemoveListener(int id) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [id](const Entry& e) { return e.id == id; }),
                   listeners_.end());
}

bool UiEvent::OwnerGone(const Entry& entry) const {
  if (!entry.owned) return false;
  const Component* owner = entry.owner.get();
  return !owner || owner->destroyed();
}

void UiEvent::Invoke() {
  // A listener may add or remove listeners, so walk by id rather than by position.
  const int lastId = nextId_ - 1;
  // Ids start at 1, so 0 selects the first entry. Each search restarts from the front, because a
  // callback may have invalidated iterators.
  int nextToCall = 0;
  while (true) {
    auto entry = std::find_if(listeners_.begin(), listeners_.end(),
                              [nextToCall, lastId](const Entry& e) { return e.id > nextToCall && e.id <= lastId; });
    if (entry == listeners_.end()) break;
    nextToCall = entry->id;
    if (OwnerGone(*entry)) {
      listeners_.erase(entry);
      continue;
    }
    // Called through a copy: a listener that removes itself would otherwise destroy the function
    // while it runs.
    Listener call = entry->call;
    call();
  }
}

}  // namespace engine
