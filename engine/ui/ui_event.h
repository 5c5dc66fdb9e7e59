// A list of callbacks fired together, as a button fires its click. A callback added with an
// owner component is skipped, and dropped, once that component is destroyed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class UiEvent {
 public:
  using Listener = std::function<void()>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  int AddListener(Component* owner, Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // Calls the listeners present when it starts; listeners added meanwhile wait for the next.
  void Invoke();

 private:
  struct Entry {
    int id;
    Listener call;
    bool owned;               // whether liveness of `owner` decides if it may run
    Handle<Component> owner;  // the component the listener belongs to
  };
  bool OwnerGone(const Entry& entry) const;

  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace engine
