#include "engine/core/string_hash.h"

namespace engine {

// 32-bit FNV-1a: short names spread well and it needs no table.
int StringToHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return static_cast<int>(hash);
}

}  // namespace engine
