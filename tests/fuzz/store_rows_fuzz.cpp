// The save file: a prefs.db made from the fuzz data (the game's table or a looser one, with
// rows of every stored type and size, sometimes an extra table, view or trigger, or simply
// raw bytes), or the memory backend's rows, loaded through the store as the game does. The
// store must never crash, never hand the game a float that is not finite, and must still
// take a save afterwards.
#include <sqlite3.h>
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "engine/store/desktop_store.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/sqlite_store_backend.h"
#include "engine/store/store.h"

namespace {

namespace fs = std::filesystem;

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// In memory when the machine has it, so each run costs no disk.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path made = base / ("racer-fuzz-store-" + std::to_string(getpid()));
    fs::create_directories(made);
    return made;
  }();
  return folder;
}

void Empty(const fs::path& folder) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
}

// Text of any length: short ones from the data, long ones (up to 256 KiB, many pages of the
// file) as one repeated byte so that every size is reached without that much fuzz input.
std::string SomeText(FuzzedDataProvider& input) {
  if (input.ConsumeBool()) return input.ConsumeRandomLengthString(64);
  const auto length = input.ConsumeIntegralInRange<std::size_t>(0, 1u << 18);
  return std::string(length, static_cast<char>(input.ConsumeIntegral<uint8_t>()));
}

// Binds one column as any of SQLite's stored types.
void BindAny(FuzzedDataProvider& input, sqlite3_stmt* statement, int column, const char* usual) {
  switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0: {
      const std::string text = usual ? std::string(usual) : SomeText(input);
      sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case 1: {
      const std::string text = SomeText(input);
      sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    case 2:
      sqlite3_bind_int64(statement, column, input.ConsumeIntegral<int64_t>());
      return;
    case 3:
      sqlite3_bind_double(statement, column, input.ConsumeFloatingPoint<double>());
      return;
    case 4: {
      const std::string bytes = SomeText(input);
      sqlite3_bind_blob(statement, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      return;
    }
    default:
      sqlite3_bind_null(statement, column);
  }
}

constexpr const char* kSchemas[] = {
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL)",
    "CREATE TABLE prefs(key, kind, value)",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
    "CREATE TABLE other(x); CREATE VIEW seen AS SELECT * FROM prefs",
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL, value NOT NULL);"
    "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END",
    "CREATE TABLE prefs(key TEXT, kind TEXT)",
};
constexpr const char* kKinds[] = {"int", "float", "string"};
constexpr const char* kKeys[] = {"Money", "GameLevel", "GuideLevel", "UnlockCar", "SoundState", "DoudongState"};

std::vector<std::string> WriteFile(FuzzedDataProvider& input, const fs::path& file) {
  std::vector<std::string> keys;
  sqlite3* raw = nullptr;
  sqlite3_open(file.c_str(), &raw);
  std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(raw, sqlite3_close);
  sqlite3_exec(raw, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
  if (input.ConsumeBool()) sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(raw, kSchemas[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kSchemas) - 1)], nullptr, nullptr,
               nullptr);
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(raw, "INSERT INTO prefs VALUES(?, ?, ?)", -1, &insert, nullptr) != SQLITE_OK) return keys;
  const int rows = input.ConsumeIntegralInRange(0, 24);
  for (int row = 0; row < rows && input.remaining_bytes() > 0; ++row) {
    const char* key = kKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)];
    BindAny(input, insert, 1, key);
    BindAny(input, insert, 2, kKinds[input.ConsumeIntegralInRange(0, 2)]);
    BindAny(input, insert, 3, nullptr);
    sqlite3_step(insert);
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
    keys.emplace_back(key);
  }
  sqlite3_finalize(insert);
  return keys;
}

std::unique_ptr<engine::StoreBackend> MemoryRows(FuzzedDataProvider& input, std::vector<std::string>& keys) {
  engine::StoreEntries entries;
  const int rows = input.ConsumeIntegralInRange(0, 24);
  for (int row = 0; row < rows && input.remaining_bytes() > 0; ++row) {
    std::string key = input.ConsumeBool() ? kKeys[input.ConsumeIntegralInRange<std::size_t>(0, std::size(kKeys) - 1)]
                                          : input.ConsumeRandomLengthString(32);
    keys.push_back(key);
    switch (input.ConsumeIntegralInRange(0, 2)) {
      case 0:
        entries.insert_or_assign(key, input.ConsumeIntegral<int32_t>());
        break;
      case 1:
        entries.insert_or_assign(key, input.ConsumeFloatingPoint<float>());
        break;
      default:
        entries.insert_or_assign(key, SomeText(input));
    }
  }
  return std::make_unique<engine::MemoryStoreBackend>(std::move(entries));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const fs::path& folder = Folder();
  Empty(folder);
  const fs::path file = folder / engine::SqliteStoreBackend::kFileName;
  std::vector<std::string> keys(std::begin(kKeys), std::end(kKeys));
  std::unique_ptr<engine::StoreBackend> backend;
  switch (input.ConsumeIntegralInRange(0, 2)) {
    case 0: {
      const auto written = WriteFile(input, file);
      keys.insert(keys.end(), written.begin(), written.end());
      backend = engine::OpenDesktopStoreBackend(folder);
      break;
    }
    case 1: {
      const std::string bytes = input.ConsumeRemainingBytesAsString();
      std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      backend = engine::OpenDesktopStoreBackend(folder);
      break;
    }
    default:
      backend = MemoryRows(input, keys);
  }
  Require(backend != nullptr);
  engine::Store store(std::move(backend));
  for (const std::string& key : keys) {
    const engine::StoreValue* value = store.Find(key);
    if (const auto* number = value ? std::get_if<float>(value) : nullptr) Require(std::isfinite(*number));
    Require(std::isfinite(store.GetFloat(key, 1.0f)));
    store.GetInt(key, 1);
    store.GetString(key, "default");
  }
  // Whatever was loaded, a save still goes somewhere and reads back.
  store.SetInt("GameLevel", 2);
  Require(store.GetInt("GameLevel") == 2);
  return 0;
}
