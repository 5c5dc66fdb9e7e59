// Outside text (a script line, a file name, an option's value) made safe to quote in a message
// on a terminal.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// `text` with every control byte and every byte that is not part of valid UTF-8 written as
// \xNN, so that a quoted line cannot move the cursor, recolour the terminal or be cut short at
// a NUL. Longer than `most` bytes, it is cut there and says how long it was.
std::string Printable(std::string_view text, std::size_t most = 200);

}  // namespace engine
