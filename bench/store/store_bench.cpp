// What one save costs the frame it is made in: written to the file (a transaction, fully
// synced, the log folded back), and while another program holds the file's write lock, when
// the save waits a few milliseconds and then stays pending (the target: a few milliseconds).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_store_backend.h"
#include "engine/store/store.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using engine::testing::TempFolder;

void SaveToTheFile(benchmark::State& state) {
  TempFolder folder;
  engine::Store store(engine::SqliteStoreBackend::Open(folder.path()));
  int32_t coins = 0;
  for (auto _ : state) store.SetInt("Money", ++coins);
}
BENCHMARK(SaveToTheFile)->Unit(benchmark::kMillisecond);

void SaveWhileAnotherProgramHoldsTheFile(benchmark::State& state) {
  TempFolder folder;
  engine::LogCapture quiet;
  auto store = std::make_unique<engine::Store>(engine::SqliteStoreBackend::Open(folder.path()));
  store->SetInt("Money", 0);
  sqlite3* other = nullptr;
  sqlite3_open((folder.path() / engine::SqliteStoreBackend::kFileName).c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  int32_t coins = 0;
  for (auto _ : state) store->SetInt("Money", ++coins);
  state.counters["pending"] = store->HasPending() ? 1 : 0;
  sqlite3_close(other);
  store.reset();
}
BENCHMARK(SaveWhileAnotherProgramHoldsTheFile)->Unit(benchmark::kMillisecond);

}  // namespace
