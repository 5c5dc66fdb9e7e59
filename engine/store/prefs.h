// The game's save store, reached from anywhere as the player's preferences: the current
// world's (see world_saves.h). The program installs the real store at start (a SQLite file,
// or the browser's storage); until then, and in tests, each world has an in-memory store that
// starts empty.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/store/store.h"

namespace engine {

class Prefs {
 public:
  static Store& Current();
  // Replaces the current world's store, closing the one before; the store must have been made
  // while this world was current, so that its trouble reaches this world's listener. Passing
  // nullptr closes it and goes back to a fresh in-memory store.
  static void Install(std::unique_ptr<Store> store);

  static int32_t GetInt(std::string_view key, int32_t fallback = 0) { return Current().GetInt(key, fallback); }
  static float GetFloat(std::string_view key, float fallback = 0.0f) { return Current().GetFloat(key, fallback); }
  static std::string GetString(std::string_view key, std::string_view fallback = {}) {
    return Current().GetString(key, fallback);
  }
  static void SetInt(std::string_view key, int32_t value) { Current().SetInt(key, value); }
  static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
  static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
  static bool HasKey(std::string_view key) { return Current().HasKey(key); }
  static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
  static void DeleteAll() { Current().DeleteAll(); }
  // Writes that belong together until the batch ends (see Store::Batch).
  static Store::Batch BeginBatch() { return Store::Batch(Current()); }
};

}  // namespace engine
