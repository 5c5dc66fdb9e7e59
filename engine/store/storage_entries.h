// What the browser's storage hands the game at start: one JSON object of every entry, each
// key's text in the store's text form ("int:3", "float:120", "string:car2"). Kept apart from
// the browser calls so that desktop tests and fuzzing read it exactly as the page does.
#pragma once

#include <string_view>

#include "engine/store/store_backend.h"

namespace engine {

// The entries that hold a value the store wrote; anything else (text that is not JSON, an
// entry that is not a string or not a saved value) is left out and logged, and reads as the
// game's default.
StoreEntries DecodeStorageEntries(std::string_view json);

}  // namespace engine
