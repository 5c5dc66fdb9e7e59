/*
 * Numbers exact component types in the order they are first seen and holds the table of cast
 * answers. The table grows only in NumberOf, so Answer gives null for a pair outside it.
 */
#include "engine/core/component_types.h"

#include <algorithm>
#include <typeinfo>

namespace engine {

int ComponentTypes::NumberOf(const Component& component) {
  const int next = static_cast<int>(numbers_.size());
  const int number = numbers_.try_emplace(std::type_index(typeid(component)), next).first->second;
  const auto asked = static_cast<size_t>(TypeNumbers<ComponentTypes>::Count());
  // With two types known, a third gets number 2 and rows widen to 3, new cells kUnknown.
  if (number == next || answers_.size() < asked) {
    answers_.resize(std::max(answers_.size(), asked));
    for (std::vector<int8_t>& row : answers_) row.resize(numbers_.size(), kUnknown);
  }
  return number;
}

int8_t* ComponentTypes::Answer(int asked, int exact) {
  if (static_cast<size_t>(asked) >= answers_.size()) return nullptr;
  std::vector<int8_t>& row = answers_[static_cast<size_t>(asked)];
  return static_cast<size_t>(exact) < row.size() ? &row[static_cast<size_t>(exact)] : nullptr;
}

}  // namespace engine
