#include "engine/store/storage_entries.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/printable_text.h"

namespace engine {

StoreEntries DecodeStorageEntries(std::string_view json) {
  StoreEntries entries;
  // The kind of JSON the event log writes: the browser build then carries one reader and one
  // writer.
  const auto all = nlohmann::ordered_json::parse(json, nullptr, false);
  if (!all.is_object()) {
    Debug::LogWarning("store: the browser's storage does not read as a list of entries; saves start from defaults");
    return entries;
  }
  for (const auto& [key, stored] : all.items()) {
    const auto value = stored.is_string() ? DecodeValue(stored.get<std::string>()) : std::nullopt;
    if (value)
      entries.insert_or_assign(key, *value);
    else
      Debug::LogWarning("store: '" + Printable(key) + "' does not hold a saved value; it reads as the default");
  }
  return entries;
}

}  // namespace engine
