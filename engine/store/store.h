// The game's saves: integers, floats and strings by key. Reads come from a cache filled
// once at start, so they never touch the disk; each write reaches the backend before the
// call returns. A key saved with one kind reads as the caller's default for any other kind.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/store/store_backend.h"
#include "engine/store/store_value.h"

namespace engine {

class Store {
 public:
  // Called after every write. `value` is the new value, or null when the key was deleted
  // (DeleteAll reports each key it removed, in key order; deleting an absent key reports
  // nothing).
  using WriteListener = std::function<void(std::string_view key, const StoreValue* value)>;

  // Reads everything the backend holds, once; `backend` must not be null.
  explicit Store(std::unique_ptr<StoreBackend> backend);

  int32_t GetInt(std::string_view key, int32_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view default_value = {}) const;

  void SetInt(std::string_view key, int32_t value);
  // A value that is not a number is refused (and logged): saved files cannot hold one.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  void SetWriteListener(WriteListener listener) { listener_ = std::move(listener); }

  // The value under `key` whatever its kind; null when absent.
  const StoreValue* Find(std::string_view key) const;

 private:
  void Write(std::string_view key, StoreValue value);
  void Report(std::string_view key, const StoreValue* value) const;

  std::unique_ptr<StoreBackend> backend_;
  StoreEntries cache_;
  WriteListener listener_;
};

}  // namespace engine
