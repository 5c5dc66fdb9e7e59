/*
 * Keeps the table of key names and finds a name's index by scanning it from the start.
 */
#include "engine/input/key_names.h"

#include <iterator>

namespace engine {
namespace {

constexpr std::string_view kKeyNames[] = {
    "Escape", "Space", "Return", "Backspace", "Tab", "Left", "Right", "Up", "Down",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
};
// Input sizes its key array with kKeyCount, so adding a name without raising that constant must
// stop the build.
static_assert(std::size(kKeyNames) == kKeyCount);

}  // namespace

std::span<const std::string_view> KeyNames() { return kKeyNames; }

int KeyIndex(std::string_view name) {
  for (std::size_t i = 0; i < std::size(kKeyNames); ++i)
    if (kKeyNames[i] == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
