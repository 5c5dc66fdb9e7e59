// One timer tick with 1,000 pending waits: the cost the race pays every frame, and the
// allocations it makes (the target is none).
#include <benchmark/benchmark.h>

#include "game/timers/time_mgr.h"
#include "tests/support/counting_new.h"

namespace {

constexpr int kPendingWaits = 1000;
constexpr float kFrame = 1.0f / 60;

void ReportAllocations(benchmark::State& state, std::size_t allocations) {
  state.counters["allocations_per_tick"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

// Waits long enough never to fire: the steady cost of walking the list.
void TickWithPendingWaits(benchmark::State& state) {
  TimeMgr::RemoveAll();
  int fired = 0;
  for (int i = 0; i < kPendingWaits; ++i) TimeMgr::Wait(1.0e9f, nullptr, [&fired] { ++fired; });
  const std::size_t before = AllocationCount();
  for (auto _ : state) TimeMgr::GoUpdate(kFrame);
  ReportAllocations(state, AllocationCount() - before);
  benchmark::DoNotOptimize(fired);
  TimeMgr::RemoveAll();
}
BENCHMARK(TickWithPendingWaits);

// Waits that fire and wait again, spread over a second: about 17 fire in each tick.
struct Rewait {
  int* fired;
  void operator()() const {
    ++*fired;
    TimeMgr::Wait(1.0f, nullptr, *this);
  }
};

void TickWithFiringWaits(benchmark::State& state) {
  TimeMgr::RemoveAll();
  TimeMgr::Reserve(kPendingWaits + 64);
  int fired = 0;
  for (int i = 0; i < kPendingWaits; ++i) TimeMgr::Wait(i / static_cast<float>(kPendingWaits), nullptr, Rewait{&fired});
  for (int frame = 0; frame < 120; ++frame) TimeMgr::GoUpdate(kFrame);
  const std::size_t before = AllocationCount();
  const int firedBefore = fired;
  for (auto _ : state) TimeMgr::GoUpdate(kFrame);
  ReportAllocations(state, AllocationCount() - before);
  state.counters["fired_per_tick"] =
      benchmark::Counter(static_cast<double>(fired - firedBefore), benchmark::Counter::kAvgIterations);
  TimeMgr::RemoveAll();
}
BENCHMARK(TickWithFiringWaits);

}  // namespace
