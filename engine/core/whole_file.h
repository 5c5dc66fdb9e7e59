// Reading a whole file with the C library's stdio. The C++ file streams would do as well, but
// they bring their locale machinery along, a good part of the browser download's code.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class WholeFile { kRead, kUnreadable, kTooLarge };

// Fills `bytes` with the file at `path`. kUnreadable leaves errno as the failing call set it;
// kTooLarge stops as soon as more than `mostBytes` arrive, so an endless device stops too.
WholeFile ReadWholeFile(const std::string& path, std::string& bytes,
                        std::size_t mostBytes = std::numeric_limits<std::size_t>::max());
WholeFile ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes,
                        std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

// Writes `bytes` as the whole file at `path`; false when any of it did not reach the file.
bool WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace engine
