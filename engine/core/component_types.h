// What a world knows of its component types: each added component gets the number of its
// exact type, and "is a component of that type a T?" is answered once per pair of types and
// kept, so finding components by type walks numbers instead of casting each component. Room
// for the answers is made only as components are added (a scene being built), so that a
// question asked for the first time mid-race never allocates.
#pragma once

#include <cstdint>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/type_number.h"

namespace engine {

class ComponentTypes {
 public:
  // The number of the component's exact type in this world.
  int NumberOf(const Component& component);

  template <class T>
  T* As(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
      return component;
    } else {
      int8_t* known = Answer(TypeNumbers<ComponentTypes>::Of<T>(), component->typeNumber());
      bool yes;
      if (known && *known != kUnknown) {
        yes = *known == kYes;
      } else {
        yes = dynamic_cast<T*>(component) != nullptr;
        if (known) *known = yes ? kYes : kNo;
      }
      if (!yes) return nullptr;
      if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
      else return dynamic_cast<T*>(component);
    }
  }

 private:
  static constexpr int8_t kUnknown = -1, kNo = 0, kYes = 1;
  // Where the answer is kept; null for a type first asked since the last component was added,
  // which is judged afresh until then.
  int8_t* Answer(int asked, int exact);

  std::unordered_map<std::type_index, int> numbers_;
  // answers_[asked type][exact type]
  std::vector<std::vector<int8_t>> answers_;
};

}  // namespace engine
