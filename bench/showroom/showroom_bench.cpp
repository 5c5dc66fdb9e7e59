// How long a whole showroom frame takes at the phone's 720 x 1280 with the software
// renderer on two threads: the scene as the game builds it (studio, car with its reflecting
// paint, interface), its components' update and the drawing, while the orbit camera circles
// the car. The figure to read is ms per frame (target: 16 ms or less); allocations are
// counted per frame once the camera is under way.
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_system.h"
#include "game/showroom/cmera_orbit.h"
#include "scenes/scene_catalog.h"
#include "tests/support/counting_new.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kFrame = 1.0f / 60;

void BM_ShowroomFrame(benchmark::State& state) {
  // Same thread count on every machine so the figures compare; an explicit setting wins.
  setenv("LP_NUM_THREADS", "2", 0);
  engine::World world;
  engine::InstallStandardSystems(world);
  world.GetSystem<engine::InputSystem>()->input.SetScreenSize(kWidth, kHeight);
  scenes::RegisterAll(world);
  engine::GlContextResult context = engine::GlContext::CreateOffscreen(kWidth, kHeight);
  auto* render = world.GetSystem<engine::RenderSystem>();
  if (!context.context || !render->AttachContext(std::move(context.context)).empty()) {
    state.SkipWithError("no GL ES 3.0 context can be made here");
    return;
  }
  world.LoadScene("Showroom");
  CmeraOrbit* orbit = nullptr;
  // The first frames build the scene and upload meshes and maps; they are not timed.
  for (int frame = 0; frame < 30; ++frame) world.Frame(kFrame);
  orbit = world.FindObjectOfType<CmeraOrbit>();
  if (orbit == nullptr) {
    state.SkipWithError("the showroom has no orbit camera");
    return;
  }
  std::size_t allocations = 0;
  for (auto _ : state) {
    orbit->targetEulerAngle.y += 1.5f;
    const std::size_t before = AllocationCount();
    world.Frame(kFrame);
    allocations += AllocationCount() - before;
  }
  state.counters["draw_calls"] = render->stats().drawCalls;
  state.counters["triangles"] = render->stats().triangles;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_ShowroomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
