/*
 * Reads are answered from an in-memory map; a change goes to the backend first, then into the map,
 * then to the listener. The setters meet in Write and the typed getters in Find, so both sides
 * treat a key the same way whatever its kind.
 */
#include "engine/store/store.h"

#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// backend_ is declared before cache_ and so is set first: LoadAll must go through the member, as
// the parameter has been moved from by then.
Store::Store(std::unique_ptr<StoreBackend> backend)
    : backend_(std::move(backend)), cache_(backend_->LoadAll()) {}

// The pointer leads into the cache: a later write to the same key changes the value behind it, and
// deleting the key ends its life.
const StoreValue* Store::Find(std::string_view key) const {
  auto found = cache_.find(key);
  return found == cache_.end() ? nullptr : &found->second;
}

int32_t Store::GetInt(std::string_view key, int32_t default_value) const {
  const StoreValue* value = Find(key);
  // get_if gives null for another kind and nothing is converted: a saved int 7 read by GetFloat
  // gives the default, not 7.0.
  const int32_t* number = value ? std::get_if<int32_t>(value) : nullptr;
  return number ? *number : default_value;
}

float Store::GetFloat(std::string_view key, float default_value) const {
  const StoreValue* value = Find(key);
  const float* real = value ? std::get_if<float>(value) : nullptr;
  return real ? *real : default_value;
}

std::string Store::GetString(std::string_view key, std::string_view default_value) const {
  const StoreValue* value = Find(key);
  const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
  return text ? *text : std::string(default_value);
}

void Store::SetInt(std::string_view key, int32_t value) { Write(key, StoreValue(value)); }

void Store::SetFloat(std::string_view key, float value) {
  // Refusing before Write leaves the earlier value in place and the listener uncalled. Infinities
  // pass.
  if (std::isnan(value)) {
    Debug::LogWarning("store: refused to save a float that is not a number under '" +
                      std::string(key) + "'");
    return;
  }
  Write(key, StoreValue(value));
}

void Store::SetString(std::string_view key, std::string_view value) {
  Write(key, StoreValue(std::string(value)));
}

bool Store::HasKey(std::string_view key) const { return Find(key) != nullptr; }

void Store::DeleteKey(std::string_view key) {
  // The backend may still hold a row it could not read for this key: delete it there too.
  backend_->Delete(key);
  auto found = cache_.find(key);
  if (found == cache_.end()) return;
  cache_.erase(found);
  Report(key, nullptr);
}

void Store::DeleteAll() {
  backend_->DeleteAll();
  StoreEntries removed;
  // Emptying the cache before the first report means a listener that reads the store finds every
  // key gone, and one that writes does not disturb the map being walked.
  removed.swap(cache_);
  for (const auto& entry : removed) Report(entry.first, nullptr);
}

void Store::Write(std::string_view key, StoreValue value) {
  // The cache takes the value even when the backend fails, so the session stays consistent.
  backend_->Put(key, value);
  auto found = cache_.find(key);
  if (found == cache_.end()) {
    found = cache_.emplace(std::string(key), std::move(value)).first;
  } else {
    found->second = std::move(value);
  }
  // The listener gets the cached entry, since value has been moved from.
  Report(key, &found->second);
}

void Store::Report(std::string_view key, const StoreValue* value) const {
  if (listener_) listener_(key, value);
}

}  // namespace engine
