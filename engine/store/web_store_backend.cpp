#include "engine/store/web_store_backend.h"

#include <cstdlib>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/store/storage_entries.h"

namespace engine {
namespace {

// Every entry as one JSON object {"key": "text", ...}, in memory the caller frees; null when
// the browser does not let the page read its storage.
EM_JS(char*, racer_storage_read_all, (), {
  try {
    const entries = {};
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      entries[key] = localStorage.getItem(key);
    }
    const text = JSON.stringify(entries);
    // lengthBytesUTF8 leaves out the terminating zero, hence the extra byte: {"a":"int:3"} is 13
    // bytes and needs 14.
    const size = lengthBytesUTF8(text) + 1;
    const memory = _malloc(size);
    stringToUTF8(text, memory, size);
    return memory;
  } catch (e) {
    // Arrives as a null pointer, which stays distinct from an empty storage, whose text is "{}".
    return 0;
  }
});

// Applies {"clear": bool, "set": {"key": "text", ...}, "remove": ["key", ...]} as one change:
// when the browser refuses any part (a full quota), what was done is put back as it was.
// Returns 1 when all of it is stored, 0 otherwise.
EM_JS(int, racer_storage_commit, (const char* changes_json), {
  const changes = JSON.parse(UTF8ToString(changes_json));
  const touched = changes.clear ? Object.keys(localStorage)
                                : Object.keys(changes.set).concat(changes.remove);
  const before = {};
  try {
    for (const key of touched) before[key] = localStorage.getItem(key);
  } catch (e) {
    return 0;
  }
  try {
    if (changes.clear) localStorage.clear();
    for (const key of changes.remove) localStorage.removeItem(key);
    for (const key of Object.keys(changes.set)) localStorage.setItem(key, changes.set[key]);
    return 1;
  } catch (e) {
    try {
      for (const key of Object.keys(changes.set)) localStorage.removeItem(key);
      for (const key of Object.keys(before)) {
        if (before[key] !== null) localStorage.setItem(key, before[key]);
      }
    } catch (ignored) {
    }
    return 0;
  }
});

}  // namespace

StoreEntries WebStoreBackend::LoadAll() {
  StoreEntries entries;
  char* text = racer_storage_read_all();
  if (text == nullptr) {
    Debug::LogWarning("store: the browser does not let the game read its storage; saves last this session only");
    return entries;
  }
  entries = DecodeStorageEntries(text);
  std::free(text);
  return entries;
}

std::optional<std::string> WebStoreBackend::Commit(const StoreChanges& changes) {
  // The event log's kind of JSON: the browser build then carries one writer, not two.
  nlohmann::ordered_json set = nlohmann::ordered_json::object();
  nlohmann::ordered_json remove = nlohmann::ordered_json::array();
  for (const auto& [key, value] : changes.keys) {
    if (value)
      set[key] = EncodeValue(*value);
    else
      remove.push_back(key);
  }
  const nlohmann::ordered_json all = {{"clear", changes.clearAll}, {"set", set}, {"remove", remove}};
  // Text that is not UTF-8 could not reach the page's strings as it is; it is replaced
  // rather than stopping the game.
  const std::string text = all.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  if (racer_storage_commit(text.c_str()) == 1) return std::nullopt;
  return std::string("the browser refused to store it (its storage may be full or switched off)");
}

}  // namespace engine
