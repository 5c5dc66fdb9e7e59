// How long a race frame of the game's own content takes to draw at the phone's 720 x 1280
// with the software renderer on two threads: each track with its scenery batched in ground
// cells as the render system does, six cars with their shadows, coins, a prop box and
// obstacles, seen from the chase camera at eight places round the lap. The figure to read
// is ms per frame (target: 16 ms or less); triangles and draw calls are the average of the
// eight places.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/render/render.h"
#include "engine/render/render_system.h"
#include "tests/render_look/look_shots.h"

namespace {

constexpr glm::ivec2 kScreen{720, 1280};
constexpr int kPlaces = 8;

struct Context {
  std::unique_ptr<engine::GlContext> context;
  std::unique_ptr<engine::Renderer> renderer;
  std::string error;
};

Context& SharedContext() {
  static Context made = [] {
    // Same thread count on every machine so the figures compare; an explicit setting wins.
    setenv("LP_NUM_THREADS", "2", 0);
    Context context;
    engine::GlContextResult result = engine::GlContext::CreateOffscreen(kScreen.x, kScreen.y);
    context.context = std::move(result.context);
    context.error = result.error;
    if (context.context) context.renderer = engine::Renderer::Create();
    return context;
  }();
  return made;
}

// One view of the race: the track merged into cells, then everything that moves.
struct Frame {
  render_look::LookShot shot;
  engine::StaticBatch scenery;
  std::vector<engine::DrawItem> items;
};

std::unique_ptr<Frame> MakeFrame(const scenes::TrackShape& track, float distance) {
  auto frame = std::make_unique<Frame>();
  frame->shot = render_look::RaceShot(track, kScreen, distance);
  const std::vector<engine::DrawItem>& all = frame->shot.items;
  const auto firstMoving = all.begin() + static_cast<std::ptrdiff_t>(frame->shot.sceneryItems);
  frame->scenery = engine::StaticBatch::Build({all.data(), frame->shot.sceneryItems},
                                              engine::RenderSystem::kStaticCellSize);
  frame->items.assign(frame->scenery.items().begin(), frame->scenery.items().end());
  frame->items.insert(frame->items.end(), firstMoving, all.end());
  return frame;
}

void BM_LookRaceFrame(benchmark::State& state) {
  Context& shared = SharedContext();
  if (!shared.renderer) {
    state.SkipWithError(shared.error.empty() ? "the renderer cannot start" : shared.error.c_str());
    return;
  }
  shared.context->MakeCurrent();
  const scenes::TrackShape track = scenes::RaceTracks()[static_cast<std::size_t>(state.range(0))];
  std::vector<std::unique_ptr<Frame>> frames;
  double drawCalls = 0, triangles = 0;
  for (int place = 0; place < kPlaces; ++place) {
    frames.push_back(MakeFrame(track, track.targetLength * static_cast<float>(place) / kPlaces));
    // Drawn once before timing, so uploads to the GPU are not counted.
    shared.renderer->Render(frames.back()->shot.camera, frames.back()->shot.light, frames.back()->items);
    drawCalls += shared.renderer->stats().drawCalls;
    triangles += shared.renderer->stats().triangles;
  }
  int next = 0;
  for (auto _ : state) {
    const Frame& frame = *frames[static_cast<std::size_t>(next++ % kPlaces)];
    shared.renderer->Render(frame.shot.camera, frame.shot.light, frame.items);
    shared.context->Present();  // waits until the frame is really drawn
  }
  state.SetLabel(track.name);
  state.counters["draw_calls"] = drawCalls / kPlaces;
  state.counters["triangles"] = triangles / kPlaces;
  state.counters["ms_per_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1e-3,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

BENCHMARK(BM_LookRaceFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
