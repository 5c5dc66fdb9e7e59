// A race frame of "Level1" in contact-heavy play: every coin, prop box, cone, barrier and
// dip on the road, the player weaving between lanes among its five rivals so that cars
// bump, shove, take pick-ups and fire rockets. Reports the time per frame, the heap
// allocations per frame (the target is none), and how many contacts the player felt.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "tests/support/counting_new.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/types.h"
#include "engine/platform/standard_systems.h"
#include "engine/services/recording_haptics.h"
#include "engine/services/services.h"
#include "engine/store/prefs.h"
#include "game/framework/dispatcher.h"
#include "game/progression/data.h"
#include "game/race/player_controller.h"
#include "game/timers/time_mgr.h"
#include "scenes/scene_catalog.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kFramesToRacing = 7 * 60 + 20;  // the countdown, then a second of racing
constexpr int kWarmUpFrames = 20 * 60;        // pick-ups taken, rockets fired, pools grown
constexpr int kWarmUpLimit = 60 * 60;         // and on until a rocket has homed, at most this long
constexpr int kKnockOverFrames = 5 * 60;      // a rocket's flight, its rival's two seconds down, the put-back
constexpr int kMeasuredFrames = 30 * 60;
constexpr float kScreenWidth = 720.0f, kScreenHeight = 1280.0f;
// The bench's driver weaves the car between lanes, about three units either side of the
// centre line, two seconds each way, the way a player hunts coins and boxes among rivals.
constexpr float kWeave = 2.5f;
constexpr float kWeaveFrames = 240.0f;
// A finger's drag of one pixel moves the car this far in the frame (a quarter screen asks
// for 16 units and the car covers half of it).
constexpr float kUnitsPerPixel = 0.5f * 16.0f / (kScreenWidth / 4);

struct ContactRace {
  engine::World world;
  engine::Input* input = nullptr;
  long long frame = 0;
  long long endedAt = -1;  // the frame the race was won or lost in
  int rocketsHoming = 0;   // rockets that have left the player's car for a rival
  long long firstHomingAt = -1;
  engine::Vector2 finger{0.0f};
  engine::Transform* carrier = nullptr;  // the player's lateral carrier

  ContactRace() {
    Korvane::Dispatcher::Instance().Clear();
    TimeMgr::RemoveAll();
    Data::instancce.reset();
    engine::Random::InitState(2);
    engine::InstallStandardSystems(world);
    input = &world.GetSystem<engine::InputSystem>()->input;
    input->SetScreenSize(static_cast<int>(kScreenWidth), static_cast<int>(kScreenHeight));
    scenes::RegisterAll(world);
    world.LoadScene(scenes::kLevel1Scene);
    for (int i = 0; i < kFramesToRacing; ++i) world.Frame(kFrame);
    finger = Middle();
    input->PushTouchDown(0, finger);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    if (auto* controller = player ? player->GetComponent<Korvane::PlayerController>() : nullptr)
      carrier = controller->horizontalAni.get();
    auto& bus = Korvane::Dispatcher::Instance();
    bus.AddListener(Korvane::MessageType::GameLose, Korvane::EventListenerDelegate(this, &ContactRace::Ended));
    bus.AddListener(Korvane::MessageType::GameWin, Korvane::EventListenerDelegate(this, &ContactRace::Ended));
    bus.AddListener(Korvane::MessageType::PropUse, Korvane::EventListenerDelegate(this, &ContactRace::Homing));
  }
  void Ended(Korvane::Message&) { endedAt = frame; }
  void Homing(Korvane::Message&) {
    if (rocketsHoming++ == 0) firstHomingAt = frame;
  }
  // Until the first rocket has flown, knocked its rival over and the rival is back: the
  // first time grows what a knock-over needs, as the first of everything else does.
  bool WarmingUp(int i) const {
    if (i < kWarmUpFrames) return true;
    if (i >= kWarmUpLimit) return false;
    return rocketsHoming == 0 || frame < firstHomingAt + kKnockOverFrames;
  }
  ~ContactRace() {
    Korvane::Dispatcher::Instance().Clear();
    TimeMgr::RemoveAll();
    Data::instancce.reset();
  }
  engine::Vector2 Middle() const { return {0.5f * kScreenWidth, 0.5f * kScreenHeight}; }
  // Drags towards the weave's lane for this frame; lifts and puts the finger down again in
  // the middle before it would leave the screen.
  void Steer() {
    const float lane = kWeave * std::sin(6.2831853f * static_cast<float>(frame) / kWeaveFrames);
    const float off = lane - (carrier ? carrier->localPosition().x : 0.0f);
    finger.x += off / kUnitsPerPixel;
    if (finger.x < 0.1f * kScreenWidth || finger.x > 0.9f * kScreenWidth) {
      input->PushTouchUp(0, finger);
      finger = Middle();
      input->PushTouchDown(0, finger);
      return;
    }
    input->PushTouchMove(0, finger);
  }
  void Frame() {
    ++frame;
    Steer();
    world.Frame(kFrame);
  }
};

void BM_Level1ContactHeavyFrame(benchmark::State& state) {
  ContactRace race;
  // A rocket's first flight also subscribes it to the race's end and starts its trail, which
  // happens once a race: warm up until one has flown and its rival is back on the road.
  for (int i = 0; race.WarmingUp(i); ++i) race.Frame();
  // A world records its haptics, keeping every call; a long run must not grow that list
  // while measured.
  auto& haptics = static_cast<engine::RecordingHaptics&>(engine::Services::haptics());
  haptics.Clear();
  const int rocketsBefore = race.rocketsHoming;
  const long long before = static_cast<long long>(AllocationCount());
  for (auto _ : state) race.Frame();
  state.counters["allocations_per_frame"] = benchmark::Counter(
      static_cast<double>(static_cast<long long>(AllocationCount()) - before), benchmark::Counter::kAvgIterations);
  state.counters["haptics_felt"] = static_cast<double>(haptics.calls().size());
  state.counters["rockets_fired"] = static_cast<double>(race.rocketsHoming - rocketsBefore);
  state.counters["target_us"] = 25;
  state.counters["race_ended_at_frame"] = static_cast<double>(race.endedAt);
}
BENCHMARK(BM_Level1ContactHeavyFrame)->Iterations(kMeasuredFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
