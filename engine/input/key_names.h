// The names keys go by in game code and input scripts ("Space", "Left", "A", "7", "F1").
// Platforms translate their own key codes to these names; anything else is not a game key.
#pragma once

#include <span>
#include <string_view>

namespace engine {

inline constexpr int kKeyCount = 57;

// Every key the game can read, in a fixed order; a key's index is its place here.
std::span<const std::string_view> KeyNames();

// The index of a key name in KeyNames(), or -1 when the name is not a game key.
// Names are case-sensitive, as written in KeyNames().
int KeyIndex(std::string_view name);

}  // namespace engine
