// The enabled components of one type, kept as they are enabled and disabled, so systems
// walk only those each frame instead of searching every object.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/world.h"

namespace engine {

// A component's place in an EnabledList, or -1. A copy of a component (a template made into
// a scene object) is in no list until it is enabled itself, so a copied slot starts empty.
struct EnabledSlot {
  int value = -1;
  EnabledSlot() = default;
  EnabledSlot(const EnabledSlot&) {}
  EnabledSlot& operator=(const EnabledSlot&) { return *this; }
};

// T keeps the slot it was given (`enabledSlot`), so removal is a swap with the last entry.
// `Kind` tells apart two lists of the same components (the renderers of moving things and
// of scenery).
template <class T, class Kind = T>
class EnabledList {
 public:
  // The list of `world`: each world keeps its own, so a world walks only its own components
  // and a new one starts with none.
  static EnabledList& Of(World& world) { return world.State<EnabledList>(); }

  void Add(T* item) {
    if (item->enabledSlot.value >= 0) return;
    item->enabledSlot.value = static_cast<int>(items_.size());
    items_.push_back(item);
    ++version_;
  }
  void Remove(T* item) {
    const int slot = item->enabledSlot.value;
    if (slot < 0) return;
    items_[static_cast<std::size_t>(slot)] = items_.back();
    items_[static_cast<std::size_t>(slot)]->enabledSlot.value = slot;
    items_.pop_back();
    item->enabledSlot.value = -1;
    ++version_;
  }
  // In the order enabled, except that a removal moves the last one into the gap.
  std::span<T* const> items() const { return items_; }
  // Changes whenever an item is added or removed.
  unsigned version() const { return version_; }

 private:
  std::vector<T*> items_;
  unsigned version_ = 0;
};

}  // namespace engine
