// What a world knows of its component types: each added component gets the number of its
// exact type, and "is a component of that type a T?" is answered once per pair of types and
// kept, so finding components by type walks numbers instead of casting each component.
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
      const int asked = TypeNumbers<ComponentTypes>::Of<T>();
      int8_t& known = Answer(asked, component->typeNumber());
      if (known == kUnknown) known = dynamic_cast<T*>(component) ? kYes : kNo;
      if (known == kNo) return nullptr;
      if constexpr (std::is_base_of_v<Component, T>) return static_cast<T*>(component);
      else return dynamic_cast<T*>(component);
    }
  }

 private:
  static constexpr int8_t kUnknown = -1, kNo = 0, kYes = 1;
  int8_t& Answer(int asked, int exact);

  std::unordered_map<std::type_index, int> numbers_;
  // answers_[asked type][exact type]
  std::vector<std::vector<int8_t>> answers_;
};

}  // namespace engine
