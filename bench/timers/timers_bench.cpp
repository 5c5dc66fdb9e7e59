// One timer tick with 1,000 pending waits: the cost the race pays every frame, and the
// allocations it makes (the target is none). Also a tick with 1,000 running moves, turns,
// follows and scale changes, as a scripted show of many objects would have.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/world.h"
#include "game/timers/follow_timer.h"
#include "game/timers/hermite_move_timer.h"
#include "game/timers/linear_move_timers.h"
#include "game/timers/rotation_timer.h"
#include "game/timers/scale_change_timer.h"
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

// Every kind of movement timer, one after another, each on an object of its own; the turns
// follow a moving target, so they work out their look-at point every tick.
constexpr int kRunningTimers = 1000;
constexpr float kLongRun = 1.0e6f;  // seconds: none of them ends while measured

void StartMovementTimer(int kind, engine::GameObject* moved, engine::GameObject* target) {
  const glm::vec3 offset(1, 2, 3);
  switch (kind) {
    case 0: TimeMgr::Start<LinearMoveTimer>(moved, target, offset, kLongRun, 2.0f, false, true); break;
    case 1: TimeMgr::Start<LinearLocalMoveTimer>(moved, target, offset, kLongRun, 1.0f); break;
    case 2: TimeMgr::Start<HermiteMoveTimer>(moved, target, offset, kLongRun, 5.0f, 0.7f, 5.0f, -0.7f); break;
    case 3: TimeMgr::Start<RotationTimer>(moved, target, offset, kLongRun, true, false, false); break;
    case 4: TimeMgr::Start<FollowTimer>(moved, target, 0.0f); break;
    default: TimeMgr::Start<ScaleChangeTimer>(moved, target, glm::vec3(2.0f), kLongRun, kLongRun, 1.5f); break;
  }
}

void TickWithRunningMovementTimers(benchmark::State& state) {
  TimeMgr::RemoveAll();
  engine::World world;
  engine::GameObject* target = world.CreateGameObject("Target");
  for (int i = 0; i < kRunningTimers; ++i) {
    engine::GameObject* moved = world.CreateGameObject("Moved");
    moved->transform().SetLocalPosition({static_cast<float>(i % 40), 0.0f, static_cast<float>(i / 40)});
    StartMovementTimer(i % 6, moved, target);
  }
  TimeMgr::GoUpdate(kFrame);
  float z = 0.0f;
  const std::size_t before = AllocationCount();
  for (auto _ : state) {
    target->transform().SetPosition({0.0f, 0.0f, z += 0.1f});
    TimeMgr::GoUpdate(kFrame);
  }
  ReportAllocations(state, AllocationCount() - before);
  state.counters["running_timers"] = static_cast<double>(TimeMgr::Count());
  TimeMgr::RemoveAll();
}
BENCHMARK(TickWithRunningMovementTimers);

}  // namespace
