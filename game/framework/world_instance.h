// The registered instance of a scene-wide component, kept by each world for itself. Reading
// it gives the current world's; setting it from a component records it in that component's
// own world. It reads as absent once the component is destroyed, a new world starts with
// none, and two worlds never see each other's, so no scene reaches a component that went
// with an unloaded scene or belongs to another game.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace Korvane {

template <class T>
class WorldInstance {
 public:
  // Reading never makes the world's record: a race asks for instances its world may never
  // have registered (the sound cues in a world without sound), and must not allocate for it.
  T* get() const {
    engine::World* world = engine::World::Current();
    const Registered* registered = world ? world->FindState<Registered>() : nullptr;
    return registered ? registered->instance.get() : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  friend bool operator==(const WorldInstance& instance, const T* component) { return instance.get() == component; }

  // Registers `component` with the world it lives in; null forgets the current world's.
  WorldInstance& operator=(T* component) {
    if (!component) {
      reset();
    } else {
      In(component->gameObject()->world()) = component;
    }
    return *this;
  }
  void reset() {
    if (engine::World* world = engine::World::Current()) In(*world).reset();
  }

 private:
  struct Registered {
    engine::Handle<T> instance;
  };
  static engine::Handle<T>& In(engine::World& world) { return world.State<Registered>().instance; }
};

}  // namespace Korvane
