// Reading UTF-8 text one character at a time, for laying out interface strings.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The character starting at `offset`, which is moved past it. Broken, overlong or
// out-of-range sequences read as U+FFFD and skip one byte, so bad text never stalls layout.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);

}  // namespace engine
