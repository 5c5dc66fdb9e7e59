/*
 * Connects the store to localStorage through small JavaScript functions that receive C strings as
 * pointers into the program's memory. Loading fetches the whole storage as one JSON text and keeps
 * the entries DecodeValue accepts; changes go one key at a time. A JavaScript exception is caught
 * on its own side and comes back as 0, which Checked turns into a log warning and false.
 */
#include "engine/store/web_store_backend.h"

#include <cstdlib>
#include <string>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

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

EM_JS(int, racer_storage_put, (const char* key, const char* text), {
  try {
    // setItem throws when the quota is full, which ends in the catch below.
    localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, racer_storage_delete, (const char* key), {
  try {
    localStorage.removeItem(UTF8ToString(key));
    return 1;
  } catch (e) {
    return 0;
  }
});

EM_JS(int, racer_storage_clear, (), {
  try {
    localStorage.clear();
    return 1;
  } catch (e) {
    return 0;
  }
});

// change completes the sentence in the warning, so callers pass a phrase such as "save 'coins'".
bool Checked(int done, const std::string& change) {
  if (done == 0) Debug::LogWarning("store: the browser refused to " + change + "; it lasts this session only");
  return done != 0;
}

}  // namespace

StoreEntries WebStoreBackend::LoadAll() {
  StoreEntries entries;
  char* text = racer_storage_read_all();
  if (text == nullptr) {
    Debug::LogWarning("store: the browser does not let the game read its storage; saves last this session only");
    return entries;
  }
  // The last argument turns parse exceptions off; text that does not parse gives a discarded
  // value, which the is_object test rejects.
  const auto all = nlohmann::json::parse(text, nullptr, false);
  // The parsed document owns its strings, so the buffer can go before the entries are walked.
  std::free(text);
  if (!all.is_object()) return entries;
  for (const auto& [key, stored] : all.items()) {
    const auto value = stored.is_string() ? DecodeValue(stored.get<std::string>()) : std::nullopt;
    if (value)
      entries.insert_or_assign(key, *value);
    else
      Debug::LogWarning("store: '" + key + "' does not hold a saved value; it reads as the default");
  }
  return entries;
}

bool WebStoreBackend::Put(std::string_view key, const StoreValue& value) {
  // A string_view may lack the terminating zero that UTF8ToString looks for, so the key is copied.
  const std::string name(key);
  return Checked(racer_storage_put(name.c_str(), EncodeValue(value).c_str()), "save '" + name + "'");
}

bool WebStoreBackend::Delete(std::string_view key) {
  const std::string name(key);
  return Checked(racer_storage_delete(name.c_str()), "delete '" + name + "'");
}

bool WebStoreBackend::DeleteAll() { return Checked(racer_storage_clear(), "delete every save"); }

}  // namespace engine
