// A component type with one registered instance: found in the loaded scenes, or made on a
// hidden object when there is none, and kept across scene loads. The first instance made
// wins; a later one in a newly loaded scene removes its own object when created. Each world
// keeps its own registration, so a new game starts without one.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/framework/world_instance.h"

namespace Korvane {

template <class T>
class SceneSingleton : public engine::Behaviour<T> {
 public:
  static T* Instance() {
    if (T* registered = _instance.get(); registered && !registered->destroyed()) return registered;
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    _instance = world->FindObjectOfType<T>();
    if (!_instance) {
      engine::GameObject* holder = world->CreateGameObject();
      holder->SetHidden(true);
      _instance = holder->AddComponent<T>();
    }
    return _instance.get();
  }

  void Awake() override {
    engine::DontDestroyOnLoad(this->gameObject());
    T* registered = _instance.get();
    if (registered && registered != this && !registered->gameObject()->destroyed()) {
      engine::Destroy(this->gameObject());
      return;
    }
    _instance = static_cast<T*>(this);
  }

 protected:
  // The registered instance; reads as absent once its object is destroyed.
  static inline WorldInstance<T> _instance;
};

}  // namespace Korvane
