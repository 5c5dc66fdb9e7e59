// Whole race frames through the real race scenes: "Level1" with the player and its five
// rivals once the race runs, the same kit with 5, 50, 100 and 200 rivals on a long track, and
// loading a race scene. Frames run the standard systems (input, interface events, physics,
// tweens) and the timers; nothing is drawn. Each case reports heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/counting_new.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "engine/store/prefs.h"
#include "game/framework/dispatcher.h"
#include "game/progression/data.h"
#include "game/timers/time_mgr.h"
#include "scenes/race/race_scene.h"
#include "scenes/scene_catalog.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLongRaceScene = 10;
// The countdown sends GameStart 6.1 s after the load; a second more and every car is moving.
constexpr int kFramesToRacing = 7 * 60 + 20;
// Half a minute of "Level1" racing, well before the player's car finishes its laps: a case
// left to run on by itself would mostly time the parked cars after the finish.
constexpr int kMeasuredRaceFrames = 30 * 60;
// Ten seconds of the long race from the moment every car is moving. A case left to run on
// by itself would time a stretch of the race that depends on how fast the frames are (the
// first twenty seconds, with the grid still close together, cost most), so two builds could
// not be compared.
constexpr int kMeasuredLongRaceFrames = 10 * 60;

// An oval of about 3,900 units: two 1,500-unit straights joined by half circles of radius 150.
std::vector<engine::Vector3> LongOval() {
  constexpr float kStraight = 1500.0f, kRadius = 150.0f, kPi = 3.14159265f;
  std::vector<engine::Vector3> points;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    for (int i = 0; i < 6; ++i) points.push_back({sign * kRadius, 0, sign * (-kStraight / 2 + kStraight * i / 6)});
    for (int i = 0; i < 12; ++i) {
      const float angle = kPi * static_cast<float>(i) / 12;
      points.push_back({sign * kRadius * std::cos(angle), 0, sign * (kStraight / 2 + kRadius * std::sin(angle))});
    }
  }
  return points;
}

// The race kit on the long oval with `rivals` AI cars two abreast behind the player. Every
// car keeps the player's pace, so the grid stays spread along the track: with the usual
// pace control two hundred cars would close up round the player into one heap, every
// contact box touching every other, which measures the heap rather than the cars.
void BuildLongRace(int rivals) {
  scenes::RaceLayout race;
  race.track = scenes::Level1Track();
  race.track.name = "LongOval";
  race.track.anchors = LongOval();
  race.laps = 3;
  race.player = {-4.0f, 0.0f, 20.0f};
  race.fasterSpeed = race.slowerSpeed = 20.0f;
  for (int k = 0; k < rivals; ++k)
    race.rivals.push_back({-8.0f - 5.0f * static_cast<float>(k / 2), k % 2 == 0 ? -3.0f : 3.0f, 20.0f});
  scenes::BuildRaceScene(race);
}

struct RaceWorld {
  engine::World world;

  explicit RaceWorld(int longRaceRivals = 0) {
    Korvane::Dispatcher::Instance().Clear();
    TimeMgr::RemoveAll();
    Data::instancce.reset();
    // A seed whose "Level1" race, with the player's car left to itself, is still on after
    // every measured frame: with some seeds a rival shoves it off the road and the rest of
    // the frames would time cars parked after the race.
    engine::Random::InitState(2);
    engine::InstallStandardSystems(world);
    scenes::RegisterAll(world);
    world.AddScene(kLongRaceScene, "LongRace", [longRaceRivals] { BuildLongRace(longRaceRivals); });
    auto& bus = Korvane::Dispatcher::Instance();
    bus.AddListener(Korvane::MessageType::GameWin, Korvane::EventListenerDelegate(this, &RaceWorld::Ended));
    bus.AddListener(Korvane::MessageType::GameLose, Korvane::EventListenerDelegate(this, &RaceWorld::Ended));
  }
  ~RaceWorld() {
    Korvane::Dispatcher::Instance().Clear();
    TimeMgr::RemoveAll();
    Data::instancce.reset();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  void Frame() {
    ++frame;
    world.Frame(kFrame);
  }
  void Ended(Korvane::Message&) {
    if (endedAt < 0) endedAt = frame;
  }
  // Opens the scene and runs it until the race has been going for a second.
  void RaceIn(int scene) {
    world.LoadScene(scene);
    Frames(kFramesToRacing);
    // A player who has raced before has money saved: the first coin then changes a saved
    // value instead of writing the save's first key, which happens once in a player's life.
    Data::instancce->AddMoney(0.0f);
  }

  long long frame = 0;     // frames run since the world was made
  long long endedAt = -1;  // the frame the race was won or lost in
};

void CountAllocations(benchmark::State& state, long long before) {
  state.counters["allocations"] = benchmark::Counter(static_cast<double>(static_cast<long long>(AllocationCount()) - before),
                                                     benchmark::Counter::kAvgIterations);
}

void BM_Level1RaceFrame(benchmark::State& state) {
  RaceWorld race;
  race.RaceIn(scenes::kLevel1Scene);
  const long long before = static_cast<long long>(AllocationCount());
  for (auto _ : state) race.Frame();
  CountAllocations(state, before);
  state.counters["target_us"] = 10;
  state.counters["race_ended_at_frame"] = static_cast<double>(race.endedAt);
  if (race.endedAt >= 0) state.SkipWithError("the race ended inside the measured frames");
}
BENCHMARK(BM_Level1RaceFrame)->Iterations(kMeasuredRaceFrames)->Unit(benchmark::kMicrosecond);

void BM_LongRaceFrame(benchmark::State& state) {
  const int rivals = static_cast<int>(state.range(0));
  RaceWorld race(rivals);
  race.RaceIn(kLongRaceScene);
  const long long before = static_cast<long long>(AllocationCount());
  for (auto _ : state) race.world.Frame(kFrame);
  CountAllocations(state, before);
  state.SetComplexityN(rivals);
}
BENCHMARK(BM_LongRaceFrame)
    ->Arg(5)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(500)
    ->Iterations(kMeasuredLongRaceFrames)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

// Building "Level1" and its first frame, with the store already running (as after the garage).
void BM_LoadLevel1(benchmark::State& state) {
  RaceWorld race;
  race.RaceIn(scenes::kLevel1Scene);
  const long long before = static_cast<long long>(AllocationCount());
  for (auto _ : state) {
    race.world.LoadScene(scenes::kLevel1Scene);
    race.world.Frame(kFrame);
  }
  CountAllocations(state, before);
}
BENCHMARK(BM_LoadLevel1)->Unit(benchmark::kMillisecond);

}  // namespace
