// What one frame of tweening costs with many tweens running, and whether it allocates.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "tests/support/counting_new.h"

namespace {

using engine::Ease;
using engine::LoopType;

// Half the tweens move transforms, half drive floats through a getter and a setter.
void UpdateRunningTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  engine::World world;
  auto* tweens = world.AddSystem(std::make_unique<engine::TweenSystem>());
  std::vector<float> values(static_cast<size_t>(count / 2), 0.0f);
  for (int i = 0; i < count / 2; ++i) {
    engine::Transform* body = &world.CreateGameObject("Car")->transform();
    tweens->LocalMove(body, glm::vec3(static_cast<float>(i % 7), 1.0f, 2.0f), 0.5f + 0.001f * static_cast<float>(i % 100))
        .SetEase(Ease::OutQuad)
        .SetLoops(-1, LoopType::Yoyo);
    float* value = &values[static_cast<size_t>(i)];
    tweens->To([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.3f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Restart);
  }
  tweens->Update(1.0f / 60, 1.0f / 60);
  size_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    // Counted around the update only: the benchmark's own bookkeeping may allocate.
    const size_t before = AllocationCount();
    tweens->Update(1.0f / 60, 1.0f / 60);
    allocations += AllocationCount() - before;
    ++frames;
  }
  state.counters["tweens"] = static_cast<double>(tweens->TotalPlaying());
  state.counters["allocations_per_frame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  benchmark::DoNotOptimize(values.data());
}
BENCHMARK(UpdateRunningTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Starting and finishing short tweens every frame: the pool must absorb the churn.
void StartAndFinishTweens(benchmark::State& state) {
  engine::World world;
  auto* tweens = world.AddSystem(std::make_unique<engine::TweenSystem>());
  engine::Transform* body = &world.CreateGameObject("Car")->transform();
  size_t allocations = 0;
  int64_t frames = 0;
  for (auto _ : state) {
    const size_t before = AllocationCount();
    for (int i = 0; i < 100; ++i) tweens->LocalMoveX(body, 2.0f, 0.05f).OnComplete([body] { body->SetLocalScale(glm::vec3(1)); });
    tweens->Update(0.1f, 0.1f);
    allocations += AllocationCount() - before;
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
}
BENCHMARK(StartAndFinishTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
