// A platform's own finger ids (SDL's 64-bit ones, a browser's touch identifiers) mapped to the
// small finger ids the game reads. Slot 0 stays the mouse's.
#pragma once

#include <array>
#include <cstdint>

#include "engine/input/input.h"

namespace engine {

class FingerSlots {
 public:
  // The slot of `platformId`; when it has none and `claim` is set, the first free one.
  // -1 when it has none, or when every slot is taken.
  int Find(std::int64_t platformId, bool claim);
  // The finger has lifted: its slot may go to the next one.
  void Release(int slot);

 private:
  std::array<std::int64_t, Input::kMaxTouches> ids_{};
  std::array<bool, Input::kMaxTouches> used_{};
};

}  // namespace engine
