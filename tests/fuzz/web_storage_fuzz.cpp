// The browser's storage: any text the page could hand over (it is the player's to edit) is
// decoded into values the store wrote, each of which reads back the same through its text
// form, and the store built on them holds no float that is not finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/store/memory_store_backend.h"
#include "engine/store/storage_entries.h"
#include "engine/store/store.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

void RequireRoundTrip(const engine::StoreValue& value) {
  const auto again = engine::DecodeValue(engine::EncodeValue(value));
  Require(again.has_value() && *again == value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // One entry's text on its own, as localStorage holds it.
  if (const auto value = engine::DecodeValue(text)) RequireRoundTrip(*value);

  engine::StoreEntries entries = engine::DecodeStorageEntries(text);
  for (const auto& [key, value] : entries) RequireRoundTrip(value);
  engine::Store store(std::make_unique<engine::MemoryStoreBackend>(std::move(entries)));
  for (const char* key : {"Money", "GameLevel", "GuideLevel", "UnlockCar"}) {
    const engine::StoreValue* value = store.Find(key);
    if (const auto* number = value ? std::get_if<float>(value) : nullptr) Require(std::isfinite(*number));
  }
  return 0;
}
