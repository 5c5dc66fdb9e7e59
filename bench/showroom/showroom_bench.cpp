// How long a whole showroom frame takes at the phone's 720 x 1280 with the software
// renderer on two threads: the scene as the game builds it (studio, car with its reflecting
// paint, decorations, interface), its components' update and the drawing, while the orbit
// camera circles the car. The figure to read is ms per frame (target: 16 ms or less);
// allocations are counted per frame once the camera is under way.
#include <cstdlib>
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/platform/standard_systems.h"
#include "engine/render/gl_context.h"
#include "engine/render/render_system.h"
#include "game/showroom/cmera_orbit.h"
#include "game/showroom/event_center.h"
#include "game/showroom/mesh_anim_manager.h"
#include "scenes/scene_catalog.h"
#include "tests/support/counting_new.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr float kFrame = 1.0f / 60;
// Long enough for every decoration's tween (0.7 s at most after a delay of 0.8 s at most) to
// be under way all the time when the sides are played back and forth at this period.
constexpr int kFramesPerSweep = 75;
constexpr int kFramesPerTurn = 240;

// The showroom opened in a world that draws offscreen, past its first frames (which build
// the scene and upload meshes and maps) and a whole turn of the camera, in which each side's
// decorations unfold and fold once and so make the buffers they keep; none of that is timed.
struct Showroom {
  engine::World world;
  engine::RenderSystem* render = nullptr;
  CmeraOrbit* orbit = nullptr;
  const char* error = nullptr;

  Showroom() {
    // Same thread count on every machine so the figures compare; an explicit setting wins.
    setenv("LP_NUM_THREADS", "2", 0);
    engine::InstallStandardSystems(world);
    world.GetSystem<engine::InputSystem>()->input.SetScreenSize(kWidth, kHeight);
    scenes::RegisterAll(world);
    engine::GlContextResult context = engine::GlContext::CreateOffscreen(kWidth, kHeight);
    render = world.GetSystem<engine::RenderSystem>();
    if (!context.context || !render->AttachContext(std::move(context.context)).empty()) {
      error = "no GL ES 3.0 context can be made here";
      return;
    }
    world.LoadScene("Showroom");
    for (int frame = 0; frame < 30; ++frame) world.Frame(kFrame);
    orbit = world.FindObjectOfType<CmeraOrbit>();
    if (orbit == nullptr) {
      error = "the showroom has no orbit camera";
      return;
    }
    for (int frame = 0; frame < kFramesPerTurn; ++frame) Turn();
  }
  void Turn() {
    orbit->targetEulerAngle.y += 360.0f / kFramesPerTurn;
    world.Frame(kFrame);
  }
};

// Times frames while the camera circles; `everyFrame` runs inside each timed frame, as what
// the player or the scene does in it.
template <class Step>
void TimeFrames(benchmark::State& state, Showroom& showroom, Step everyFrame) {
  std::size_t allocations = 0;
  long frame = 0;
  for (auto _ : state) {
    const std::size_t before = AllocationCount();
    everyFrame(frame++);
    showroom.Turn();
    allocations += AllocationCount() - before;
  }
  state.counters["draw_calls"] = showroom.render->stats().drawCalls;
  state.counters["triangles"] = showroom.render->stats().triangles;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ShowroomFrame(benchmark::State& state) {
  Showroom showroom;
  if (showroom.error) return state.SkipWithError(showroom.error);
  TimeFrames(state, showroom, [](long) {});
}

// The exploded view open with its labels, and both sides' decorations folding open and shut
// over and over, so every bar, arc and caption is being rebuilt while the camera turns.
void BM_ShowroomFrameExplodedAndDecorated(benchmark::State& state) {
  Showroom showroom;
  if (showroom.error) return state.SkipWithError(showroom.error);
  MeshAnimManager* decorations = showroom.world.FindObjectOfType<MeshAnimManager>();
  if (decorations == nullptr) return state.SkipWithError("the showroom has no decorations");
  const auto sweep = [decorations](long frame) {
    if (frame % kFramesPerSweep != 0) return;
    const bool open = (frame / kFramesPerSweep) % 2 == 0;
    decorations->StartLeftAnimation(open);
    decorations->StartRightAnimation(open);
  };
  EventCenter::UIEvent::RaiseExplode(true);
  EventCenter::BillBoardEvent::RaiseShowBillBoard(true);
  for (long frame = 0; frame < 2 * kFramesPerSweep; ++frame) {
    sweep(frame);
    showroom.Turn();
  }
  TimeFrames(state, showroom, sweep);
}

BENCHMARK(BM_ShowroomFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_ShowroomFrameExplodedAndDecorated)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace
