// How long one race frame takes to draw at the phone's 720 x 1280 with the software
// renderer on two threads. The figure to read is ms per frame (target: 16 ms or less).
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "bench/render/race_scene.h"

namespace engine::bench {
namespace {

struct Setup {
  std::unique_ptr<GlContext> context;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<RaceScene> scene;
  std::string error;
};

Setup& SharedSetup() {
  static Setup setup = [] {
    // Same thread count on every machine so the figures compare; an explicit setting wins.
    setenv("LP_NUM_THREADS", "2", 0);
    Setup made;
    GlContextResult result = GlContext::CreateOffscreen(720, 1280);
    made.context = std::move(result.context);
    made.error = result.error;
    if (made.context) {
      made.renderer = Renderer::Create();
      made.scene = std::make_unique<RaceScene>();
    }
    return made;
  }();
  return setup;
}

void RaceFrame(benchmark::State& state, SceneryMode mode) {
  Setup& setup = SharedSetup();
  if (!setup.renderer) {
    state.SkipWithError(setup.error.empty() ? "the renderer cannot start" : setup.error.c_str());
    return;
  }
  setup.context->MakeCurrent();
  int frame = 0;
  for (auto _ : state) {
    setup.scene->RenderFrame(*setup.renderer, frame++, mode);
    setup.context->Present();  // waits until the frame is really drawn
  }
  const RenderStats& stats = setup.renderer->stats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
  state.counters["ms_per_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 1e-3,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RaceFrameBatched(benchmark::State& state) { RaceFrame(state, SceneryMode::Batched); }
void BM_RaceFrameBatchedInCells(benchmark::State& state) {
  RaceFrame(state, SceneryMode::BatchedInCells);
}
void BM_RaceFrameSeparate(benchmark::State& state) { RaceFrame(state, SceneryMode::Separate); }

BENCHMARK(BM_RaceFrameBatched)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RaceFrameBatchedInCells)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_RaceFrameSeparate)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace engine::bench
