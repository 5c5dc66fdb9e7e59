#include "engine/core/component_types.h"

#include <typeinfo>

namespace engine {

int ComponentTypes::NumberOf(const Component& component) {
  const int next = static_cast<int>(numbers_.size());
  return numbers_.try_emplace(std::type_index(typeid(component)), next).first->second;
}

int8_t& ComponentTypes::Answer(int asked, int exact) {
  if (static_cast<size_t>(asked) >= answers_.size()) answers_.resize(static_cast<size_t>(asked) + 1);
  std::vector<int8_t>& row = answers_[static_cast<size_t>(asked)];
  if (static_cast<size_t>(exact) >= row.size()) row.resize(static_cast<size_t>(exact) + 1, kUnknown);
  return row[static_cast<size_t>(exact)];
}

}  // namespace engine
