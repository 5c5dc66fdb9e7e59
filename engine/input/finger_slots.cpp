/*
 * Maps platform finger ids to slots from 1 up to kMaxTouches - 1 by linear search.
 */
#include "engine/input/finger_slots.h"

namespace engine {

int FingerSlots::Find(std::int64_t platformId, bool claim) {
  for (int slot = 1; slot < Input::kMaxTouches; ++slot)
    if (used_[slot] && ids_[slot] == platformId) return slot;
  if (!claim) return -1;
  // Starts only after the full search above, so a held finger never gets a second slot.
  for (int slot = 1; slot < Input::kMaxTouches; ++slot)
    if (!used_[slot]) {
      used_[slot] = true;
      ids_[slot] = platformId;
      return slot;
    }
  return -1;
}

void FingerSlots::Release(int slot) {
  if (slot > 0 && slot < Input::kMaxTouches) used_[slot] = false;
}

}  // namespace engine
