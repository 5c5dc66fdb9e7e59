// What one save costs the frame it is made in: the save and the end of that frame, with the
// commit (a transaction, fully synced, the log folded back) made in the frame itself, as the
// browser build and the game before the save thread did, or handed to the save thread, which
// the frame does not wait for. And while another program holds the file's write lock, when
// a commit waits a few milliseconds and the save then stays pending (the target: a few
// milliseconds).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/store/save_thread.h"
#include "engine/store/sqlite_store_backend.h"
#include "engine/store/store.h"
#include "tests/engine/store/temp_folder.h"

namespace {

using engine::testing::TempFolder;

// Argument 0: committed in the frame; 1: on the save thread.
std::unique_ptr<engine::Store> OpenStore(const TempFolder& folder, const benchmark::State& state) {
  auto backend = engine::SqliteStoreBackend::Open(folder.path());
  if (state.range(0) == 0) return std::make_unique<engine::Store>(std::move(backend));
  return std::make_unique<engine::Store>(std::make_unique<engine::SaveThread>(std::move(backend)));
}

// Times the frame of each save only: between saves the save thread finishes, as it has
// between a race's coins. The untimed wait is a commit long, so the count of saves is fixed
// rather than grown until the timed part fills the benchmark's usual half second.
constexpr int kSaves = 200;

void TimeSavingFrames(benchmark::State& state, engine::Store& store) {
  int32_t coins = 0;
  double frame_seconds = 0.0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    store.SetInt("Money", ++coins);
    store.RetryPending(frame_seconds += 1.0 / 60);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    store.FinishSaves();
  }
}

void SaveToTheFile(benchmark::State& state) {
  TempFolder folder;
  auto store = OpenStore(folder, state);
  TimeSavingFrames(state, *store);
}
// Each case in the frame and on the save thread, timed by hand as above.
void InTheFrameAndOnTheThread(benchmark::internal::Benchmark* cases) {
  cases->ArgName("on_the_save_thread")->Arg(0)->Arg(1)->Iterations(kSaves)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

BENCHMARK(SaveToTheFile)->Apply(InTheFrameAndOnTheThread);

void SaveWhileAnotherProgramHoldsTheFile(benchmark::State& state) {
  TempFolder folder;
  engine::LogCapture quiet;
  auto store = OpenStore(folder, state);
  store->SetInt("Money", 0);
  store->FinishSaves();
  sqlite3* other = nullptr;
  sqlite3_open((folder.path() / engine::SqliteStoreBackend::kFileName).c_str(), &other);
  sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  TimeSavingFrames(state, *store);
  state.counters["pending"] = store->HasPending() ? 1 : 0;
  sqlite3_close(other);
  store.reset();
}
BENCHMARK(SaveWhileAnotherProgramHoldsTheFile)->Apply(InTheFrameAndOnTheThread);

}  // namespace
