// Speed of the two physics paths a race leans on: ray casts against the static track
// (car sensors, ground probes, camera checks) and the per-step trigger update.
#include "track_scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <limits>

namespace {

using engine::ColliderDesc;
using engine::ColliderId;
using engine::LayerMask;
using engine::PhysicsWorld;
using engine::QueryTriggers;
using engine::RaycastHit;

struct RayStart {
  glm::vec3 origin;
  glm::vec3 direction;
};

// Rays from a car's place on the track, nearly level, in any heading.
std::vector<RayStart> TrackRays(int count, std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<RayStart> rays;
  for (int i = 0; i < count; ++i) {
    const float heading = 6.2831853f * unit(random);
    const glm::vec3 direction(std::cos(heading), -0.05f + 0.1f * unit(random), std::sin(heading));
    const glm::vec3 origin = bench::TrackScene::PointOnTrack(6.2831853f * unit(random), 12.0f * unit(random) - 6.0f, 0.5f);
    rays.push_back({origin, glm::normalize(direction)});
  }
  return rays;
}

void RaycastBench(benchmark::State& state, float maxDistance) {
  std::mt19937 random(7);
  PhysicsWorld world;
  bench::TrackScene scene;
  scene.AddStaticBoxes(world, static_cast<int>(state.range(0)), random);
  world.UpdateOverlaps();  // the first step after loading, as a race would run it
  const std::vector<RayStart> rays = TrackRays(4096, random);
  std::size_t next = 0;
  std::int64_t hits = 0;
  for (auto _ : state) {
    const RayStart& ray = rays[next];
    next = (next + 1) & 4095;
    RaycastHit hit;
    hits += world.Raycast(ray.origin, ray.direction, hit, maxDistance, LayerMask::Everything(),
                          QueryTriggers::Ignore);
    benchmark::DoNotOptimize(hit);
  }
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_RaycastFirstHitUnbounded(benchmark::State& state) {
  RaycastBench(state, std::numeric_limits<float>::infinity());
}
void BM_RaycastFirstHitSensor50m(benchmark::State& state) { RaycastBench(state, 50.0f); }

// Trigger boxes the size of cars move along the track in lanes spread over a band
// `bandWidth` metres wide, turning with it, at `slowest` to `fastest` metres per fixed
// step; every step moves each one and updates the overlaps. The 1,000 static barriers
// and props sit among them.
struct Mover {
  ColliderId id;
  float angle;
  float lateral;
  float angularSpeed;  // radians per step
};

std::vector<Mover> AddMovers(PhysicsWorld& world, int count, float bandWidth, float slowest, float fastest,
                             std::mt19937& random) {
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  std::vector<Mover> movers;
  for (int i = 0; i < count; ++i) {
    Mover mover{ColliderId{}, 6.2831853f * unit(random), bandWidth * (unit(random) - 0.5f), 0.0f};
    mover.angularSpeed = (slowest + (fastest - slowest) * unit(random)) / bench::TrackScene::kRadiusX;
    ColliderDesc desc;
    desc.shape = engine::ColliderShape::Box(glm::vec3(0.0f), {1.8f, 1.2f, 4.2f});
    desc.pose.position = bench::TrackScene::PointOnTrack(mover.angle, mover.lateral, 0.6f);
    desc.isTrigger = true;
    mover.id = world.AddCollider(desc);
    movers.push_back(mover);
  }
  return movers;
}

void TriggerUpdateBench(benchmark::State& state, float bandWidth, float slowest, float fastest) {
  std::mt19937 random(9);
  PhysicsWorld world;
  bench::TrackScene scene;
  scene.AddStaticBoxes(world, 1000, random);
  std::vector<Mover> movers = AddMovers(world, static_cast<int>(state.range(0)), bandWidth, slowest, fastest, random);
  auto step = [&] {
    for (Mover& mover : movers) {
      mover.angle += mover.angularSpeed;
      world.SetColliderPose(mover.id, bench::TrackScene::PointOnTrack(mover.angle, mover.lateral, 0.6f),
                            bench::TrackScene::HeadingOnTrack(mover.angle));
    }
    world.UpdateOverlaps();
  };
  for (int warmUp = 0; warmUp < 100; ++warmUp) step();
  std::int64_t events = 0;
  for (auto _ : state) {
    step();
    events += static_cast<std::int64_t>(world.Events().size());
  }
  state.counters["events_per_step"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}

// The moving-boxes case with every pose worked out before timing starts: what the physics
// world itself spends per step, without the trigonometry that drives the boxes. The boxes
// run 256 steps forward and then back, so they never jump.
void BM_TriggerUpdateMovingBoxesPhysicsOnly(benchmark::State& state) {
  constexpr int kSteps = 256;
  std::mt19937 random(9);
  PhysicsWorld world;
  bench::TrackScene scene;
  scene.AddStaticBoxes(world, 1000, random);
  std::vector<Mover> movers = AddMovers(world, static_cast<int>(state.range(0)), 60.0f, 0.01f, 0.03f, random);
  struct Placed {
    glm::vec3 position;
    glm::quat rotation;
  };
  std::vector<Placed> poses;
  for (int step = 0; step < kSteps; ++step) {
    for (Mover& mover : movers) {
      mover.angle += mover.angularSpeed;
      poses.push_back({bench::TrackScene::PointOnTrack(mover.angle, mover.lateral, 0.6f),
                       bench::TrackScene::HeadingOnTrack(mover.angle)});
    }
  }
  int step = 0;
  int direction = 1;
  auto place = [&] {
    const Placed* row = &poses[static_cast<std::size_t>(step) * movers.size()];
    for (std::size_t i = 0; i < movers.size(); ++i) world.SetColliderPose(movers[i].id, row[i].position, row[i].rotation);
    world.UpdateOverlaps();
    if (step + direction < 0 || step + direction >= kSteps) direction = -direction;
    step += direction;
  };
  for (int warmUp = 0; warmUp < 100; ++warmUp) place();
  std::int64_t events = 0;
  for (auto _ : state) {
    place();
    events += static_cast<std::int64_t>(world.Events().size());
  }
  state.counters["events_per_step"] = static_cast<double>(events) / static_cast<double>(state.iterations());
}

// Each box moved a little (1 to 3 cm) every step over a 60 m band: props, pickups, drifting markers.
void BM_TriggerUpdateMovingBoxes(benchmark::State& state) { TriggerUpdateBench(state, 60.0f, 0.01f, 0.03f); }
// The same band at race speeds, 5 to 30 m/s at 50 steps a second.
void BM_TriggerUpdateRaceSpeed(benchmark::State& state) { TriggerUpdateBench(state, 60.0f, 0.1f, 0.6f); }
// Stress case: every box packed onto the 14 m of tarmac at race speeds, nearly half of it covered.
void BM_TriggerUpdateDensePack(benchmark::State& state) { TriggerUpdateBench(state, 14.0f, 0.1f, 0.6f); }

// What the trigger benchmarks spend outside the physics world: working out each pose.
void BM_MoverPosesOnly(benchmark::State& state) {
  std::vector<float> angles(static_cast<std::size_t>(state.range(0)), 0.0f);
  for (auto _ : state) {
    for (float& angle : angles) {
      angle += 0.001f;
      benchmark::DoNotOptimize(bench::TrackScene::PointOnTrack(angle, 3.0f, 0.6f));
      benchmark::DoNotOptimize(bench::TrackScene::HeadingOnTrack(angle));
    }
  }
}

BENCHMARK(BM_RaycastFirstHitUnbounded)->Arg(1000)->Arg(10000);
BENCHMARK(BM_RaycastFirstHitSensor50m)->Arg(1000);
BENCHMARK(BM_TriggerUpdateMovingBoxes)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerUpdateMovingBoxesPhysicsOnly)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerUpdateRaceSpeed)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerUpdateDensePack)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MoverPosesOnly)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
