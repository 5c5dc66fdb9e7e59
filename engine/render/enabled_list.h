// The enabled components of one type, kept as they are enabled and disabled, so systems
// walk only those each frame instead of searching every object.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace engine {

// T keeps the slot it was given (`enabledSlot`), so removal is a swap with the last entry.
template <class T>
class EnabledList {
 public:
  void Add(T* item) {
    if (item->enabledSlot >= 0) return;
    item->enabledSlot = static_cast<int>(items_.size());
    items_.push_back(item);
    ++version_;
  }
  void Remove(T* item) {
    const int slot = item->enabledSlot;
    if (slot < 0) return;
    items_[static_cast<std::size_t>(slot)] = items_.back();
    items_[static_cast<std::size_t>(slot)]->enabledSlot = slot;
    items_.pop_back();
    item->enabledSlot = -1;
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
