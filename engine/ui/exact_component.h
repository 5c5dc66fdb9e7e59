// Finding the interface's own components. They are all final classes, so the exact type is
// the same test as GetComponent's cast, without the cast's search of the class tree on every
// component it passes: the interface looks its components up many times a frame (buttons
// tint themselves, canvases are told the screen, presses are tested).
#pragma once

#include <type_traits>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace engine {

template <class T>
  requires std::is_final_v<T>
T* AsExactly(Component& component) {
  return typeid(component) == typeid(T) ? static_cast<T*>(&component) : nullptr;
}

// The first live T on the object, as GetComponent<T> finds it.
template <class T>
  requires std::is_final_v<T>
T* FindExact(const GameObject& object) {
  for (const auto& owned : object.components())
    if (T* found = AsExactly<T>(*owned); found && !owned->destroyed()) return found;
  return nullptr;
}

}  // namespace engine
