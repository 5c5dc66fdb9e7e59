/*
 * Runs the same checks of the store's typed reads, writes, deletions and write listener against a
 * backend in memory and one on SQLite. Each test gets a fresh folder and a store built by the
 * case's maker, and works through the store alone, so both backends must look the same to the
 * game. The reads here come from the open store; reading back after a reopen is not covered.
 */
#include "engine/store/store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/memory_store_backend.h"
#include "engine/store/sqlite_store_backend.h"
#include "tests/engine/store/store_cases.h"
#include "tests/engine/store/temp_folder.h"

namespace engine {
namespace {

using BackendMaker = std::function<std::unique_ptr<StoreBackend>(const std::filesystem::path&)>;

// The name becomes the end of the test's name, so it may hold only letters, digits and
// underscores.
struct BackendCase {
  const char* name;
  BackendMaker make;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const BackendCase& c, std::ostream* out) { *out << c.name; }

class StoreOnEveryBackend : public ::testing::TestWithParam<BackendCase> {
 protected:
  StoreOnEveryBackend() : store_(GetParam().make(folder_.path())) {}

  // Declared before the store, so the folder exists when the backend is made and is removed only
  // after the store has closed.
  testing::TempFolder folder_;
  Store store_;
};

TEST_P(StoreOnEveryBackend, EachKindReadsBackAndOtherKindsReadAsDefault) {
  // Everything is written before anything is checked, so a write that disturbs another key shows
  // up.
  for (const testing::StoreCase& entry : testing::StoreCases()) testing::Set(store_, entry);
  for (const testing::StoreCase& entry : testing::StoreCases()) {
    SCOPED_TRACE("key '" + entry.key + "'");
    testing::ExpectReadsBack(store_, entry);
  }
  EXPECT_FALSE(store_.HasKey("never written"));
  EXPECT_EQ(store_.GetInt("never written", 11), 11);
  EXPECT_EQ(store_.GetFloat("never written", 0.25f), 0.25f);
  EXPECT_EQ(store_.GetString("never written", "fallback"), "fallback");
}

TEST_P(StoreOnEveryBackend, OverwritingWithAnotherKindReplacesTheKind) {
  // Each write changes the kind of the one before: int, string, float, int. After each, the getter
  // for the old kind must fall back to its default.
  const std::vector<testing::StoreCase> writes = {{"coins", int32_t{300}},
                                                  {"coins", std::string("three hundred")},
                                                  {"coins", 3.5f},
                                                  {"coins", int32_t{-1}}};
  for (const testing::StoreCase& write : writes) {
    testing::Set(store_, write);
    testing::ExpectReadsBack(store_, write);
  }
}

TEST_P(StoreOnEveryBackend, DeleteKeyAndDeleteAll) {
  store_.SetInt("level", 2);
  store_.SetFloat("volume", 0.5f);
  store_.SetString("name", "Ace");
  store_.DeleteKey("volume");
  // Deleting a key that does not exist must do nothing, and leave "level" alone.
  store_.DeleteKey("not there");
  EXPECT_TRUE(store_.HasKey("level"));
  EXPECT_FALSE(store_.HasKey("volume"));
  EXPECT_EQ(store_.GetFloat("volume", 1.0f), 1.0f);
  store_.DeleteAll();
  EXPECT_FALSE(store_.HasKey("level"));
  EXPECT_FALSE(store_.HasKey("name"));
  // Clearing must not end the store's use, or hide what is saved afterwards.
  store_.SetInt("level", 3);
  EXPECT_EQ(store_.GetInt("level"), 3);
}

TEST_P(StoreOnEveryBackend, FloatThatIsNotFiniteIsRefused) {
  const std::pair<float, const char*> refused[] = {
      {std::nanf(""), "not a number"},
      {std::numeric_limits<float>::infinity(), "infinite"},
      {-std::numeric_limits<float>::infinity(), "infinite"},
  };
  for (const auto& [value, said] : refused) {
    SCOPED_TRACE(said);
    LogCapture log;
    // Gives the refused write an earlier value to leave untouched. "fresh" has none, so it must
    // stay absent rather than appear with some substitute.
    store_.SetFloat("speed", 4.0f);
    store_.SetFloat("speed", value);
    store_.SetFloat("fresh", value);
    EXPECT_EQ(store_.GetFloat("speed"), 4.0f);
    EXPECT_FALSE(store_.HasKey("fresh"));
    EXPECT_TRUE(log.Contains(said));
  }
}

TEST_P(StoreOnEveryBackend, ListenerHearsEveryWriteAndDeletion) {
  std::vector<std::pair<std::string, std::optional<StoreValue>>> heard;
  // A null value means the key was deleted. The key and value arrive as a view and a pointer, so
  // both are copied to be compared after the calls.
  store_.SetWriteListener([&heard](std::string_view key, const StoreValue* value) {
    heard.emplace_back(std::string(key), value ? std::optional<StoreValue>(*value) : std::nullopt);
  });
  store_.SetString("b", "x");
  store_.SetInt("a", 1);
  store_.SetInt("a", 2);
  store_.DeleteKey("b");
  // The key is already gone, so this second deletion is not reported; the expected list has "b"
  // deleted once.
  store_.DeleteKey("b");
  store_.SetFloat("c", 0.5f);
  // Reported as one deletion for each key still held, here "a" and then "c", not as a single
  // event.
  store_.DeleteAll();
  const std::vector<std::pair<std::string, std::optional<StoreValue>>> expected = {
      {"b", StoreValue(std::string("x"))},
      {"a", StoreValue(1)},
      {"a", StoreValue(2)},
      {"b", std::nullopt},
      {"c", StoreValue(0.5f)},
      {"a", std::nullopt},
      {"c", std::nullopt}};
  EXPECT_EQ(heard, expected);
}

// Each test runs once for each backend, under names such as
// Backends/StoreOnEveryBackend.DeleteKeyAndDeleteAll/Sqlite. The makers spell out their return
// type because each creates a different class.
INSTANTIATE_TEST_SUITE_P(
    Backends, StoreOnEveryBackend,
    ::testing::Values(
        BackendCase{"Memory",
                    [](const std::filesystem::path&) -> std::unique_ptr<StoreBackend> {
                      return std::make_unique<MemoryStoreBackend>();
                    }},
        BackendCase{"Sqlite",
                    [](const std::filesystem::path& folder) -> std::unique_ptr<StoreBackend> {
                      return SqliteStoreBackend::Open(folder);
                    }}),
    [](const ::testing::TestParamInfo<BackendCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
