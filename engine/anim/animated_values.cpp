/*
 * Finds floats by name with a linear scan. Entries are appended and never removed, so an index
 * from Slot stays good for SetAt.
 */
#include "engine/anim/animated_values.h"

namespace engine {

int AnimatedValues::Slot(std::string_view name) {
  for (size_t i = 0; i < values_.size(); ++i)
    if (values_[i].name == name) return static_cast<int>(i);
  values_.push_back({std::string(name), 0.0f});
  return static_cast<int>(values_.size() - 1);
}

// A name that only Slot has made reads 0 here.
float AnimatedValues::Get(std::string_view name, float fallback) const {
  for (const Value& v : values_)
    if (v.name == name) return v.value;
  return fallback;
}

bool AnimatedValues::Has(std::string_view name) const {
  for (const Value& v : values_)
    if (v.name == name) return true;
  return false;
}

}  // namespace engine
