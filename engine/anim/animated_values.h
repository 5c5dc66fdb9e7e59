// Named floats that animation clips write on an object, for components that are not
// transforms to read: a material's "_Fill", an interface group's alpha.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class AnimatedValues final : public Behaviour<AnimatedValues> {
 public:
  // The value's place in the table, made (at zero) when the name is new.
  int Slot(std::string_view name);
  void SetAt(int slot, float value) { values_[static_cast<size_t>(slot)].value = value; }

  void Set(std::string_view name, float value) { SetAt(Slot(name), value); }
  // The value last written under that name, or fallback when none was.
  float Get(std::string_view name, float fallback = 0.0f) const;
  bool Has(std::string_view name) const;

 private:
  struct Value {
    std::string name;
    float value = 0.0f;
  };
  std::vector<Value> values_;
};

}  // namespace engine
