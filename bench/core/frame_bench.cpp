// The cost of the frame loop itself: 1,000 objects, 100 of them with an Update hook.
#include <benchmark/benchmark.h>

#include "tests/support/counting_new.h"
#include "engine/core/world.h"

namespace {

struct Ticker : engine::Behaviour<Ticker> {
  int ticks = 0;
  // DoNotOptimize keeps the increment alive, as nothing else reads ticks.
  void Update() override { benchmark::DoNotOptimize(++ticks); }
};
struct Idle : engine::Behaviour<Idle> {};

void BM_EmptyHeadlessFrame(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) {
    engine::GameObject* object = world.CreateGameObject("object");
    // True for 0, 10 and so on to 990: 100 Tickers and 900 Idles.
    if (i % 10 == 0)
      object->AddComponent<Ticker>();
    else
      object->AddComponent<Idle>();
  }
  // One untimed frame keeps first-frame allocations out of the count.
  world.Frame(1.0f / 60);
  const long long before = static_cast<long long>(AllocationCount());
  for (auto _ : state) world.Frame(1.0f / 60);
  // An average: 50 allocations over 1,000 frames would show as 0.05.
  state.counters["allocs_per_frame"] =
      static_cast<double>(static_cast<long long>(AllocationCount()) - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EmptyHeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
