// The bus on a race's hot path: one send reaching ten listeners.
#include <benchmark/benchmark.h>

#include "tests/support/counting_new.h"
#include "game/framework/dispatcher.h"

namespace {

struct Listener {
  int calls = 0;
  void OnMessage(Korvane::Message&) { benchmark::DoNotOptimize(++calls); }
};

void BM_SendToTenListeners(benchmark::State& state) {
  auto& bus = Korvane::Dispatcher::Instance();
  // The bus is one shared instance, so listeners already on it would be called besides these ten.
  bus.Clear();
  Listener listeners[10];
  for (auto& l : listeners) bus.AddListener(Korvane::MessageType::GameWin, {&l, &Listener::OnMessage});
  const long long before = static_cast<long long>(AllocationCount());
  for (auto _ : state) bus.SendMessage(Korvane::MessageType::GameWin);
  const double sends = static_cast<double>(state.iterations());
  // The inverted rate is seconds per call: 1,000 sends in 100 microseconds make 10,000 calls, 10
  // ns each.
  state.counters["ns_per_listener"] = benchmark::Counter(sends * 10, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["allocs_per_send"] = static_cast<double>(static_cast<long long>(AllocationCount()) - before) / sends;
  // The listeners live on this stack frame, so the bus must drop them before it ends.
  bus.Clear();
}
BENCHMARK(BM_SendToTenListeners);

}  // namespace
