// One race frame with 5, 50 and 200 AI cars driving round a long oval: followers, lane
// probes and steering, the timers and the physics the probes query. Reports the time per
// frame and the heap allocations per frame (the target is none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "tests/support/counting_new.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/platform/standard_systems.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/timers/cinematic.h"
#include "game/timers/time_mgr.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kRoadWidth = 12.0f;
constexpr float kRoadPiece = 8.0f;  // road boxes are laid this far apart along the track

// An oval of about 3,900 units: two 1,500-unit straights joined by half circles of radius 150.
std::vector<engine::Vector3> LongOval() {
  constexpr float kStraight = 1500.0f, kRadius = 150.0f, kPi = 3.14159265f;
  std::vector<engine::Vector3> points;
  for (int side = 0; side < 2; ++side) {
    const float sign = side == 0 ? 1.0f : -1.0f;
    // The straight stops one step short of its end, because the arc's first point lies exactly
    // there: i = 5 gives z = 500 and the arc opens at z = 750. The arc likewise leaves its end to
    // the other side, so the 36 anchors hold no duplicates.
    for (int i = 0; i < 6; ++i) points.push_back({sign * kRadius, 0, sign * (-kStraight / 2 + kStraight * i / 6)});
    for (int i = 0; i < 12; ++i) {
      const float angle = kPi * i / 12;
      points.push_back({sign * kRadius * std::cos(angle), 0, sign * (kStraight / 2 + kRadius * std::sin(angle))});
    }
  }
  return points;
}

engine::BoxCollider* AddBox(engine::GameObject* object, engine::Vector3 center, engine::Vector3 size, bool trigger) {
  auto* box = object->AddComponent<engine::BoxCollider>();
  box->center = center;
  box->size = size;
  box->isTrigger = trigger;
  return box;
}

engine::GameObject* Child(engine::World& world, engine::GameObject* parent, const char* name, engine::Vector3 local,
                          int layer) {
  engine::GameObject* child = world.CreateGameObject(name, &parent->transform());
  child->transform().SetLocalPosition(local);
  child->SetLayer(layer);
  return child;
}

struct RaceScene {
  engine::World world;
  engine::PathComponent* path = nullptr;
  // The constructor gives these layer numbers their names, and AddCar builds its masks from the
  // names, so numbers and names have to stay in step.
  int ground = 8, wall = 9, collision = 10, destination = 11;

  RaceScene() {
    engine::Layers::SetName(ground, "Ground");
    engine::Layers::SetName(wall, "Wall");
    engine::Layers::SetName(collision, "Collision");
    engine::Layers::SetName(destination, "DestinationCheck");
    engine::InstallStandardSystems(world);
    world.CreateGameObject("Cinematic")->AddComponent<Cinematic>();
    path = world.CreateGameObject("Track")->AddComponent<engine::PathComponent>();
    path->path().SetAnchors(LongOval());
    const engine::VertexPath& vertices = path->vertexPath();
    for (float s = 0; s < vertices.length(); s += kRoadPiece) {
      engine::GameObject* piece = world.CreateGameObject("Road");
      piece->SetLayer(ground);
      piece->transform().SetPositionAndRotation(vertices.GetPointAtDistance(s), vertices.GetRotationAtDistance(s));
      // The box is 1 high and centred 0.5 down, so its top is level with the track. It is 8.5 long
      // on a spacing of 8, and the overlap helps close the gaps between pieces on the bends.
      AddBox(piece, {0, -0.5f, 0}, {kRoadWidth, 1, kRoadPiece + 0.5f}, false);
    }
  }

  // An AI car laid out as the race scenes lay them out.
  void AddCar(float distance, float lateral, float speed) {
    const engine::VertexPath& vertices = path->vertexPath();
    engine::GameObject* root = world.CreateGameObject("AiCar");
    root->SetLayer(destination);
    root->transform().SetPositionAndRotation(vertices.GetPointAtDistance(distance), vertices.GetRotationAtDistance(distance));
    // The car stays inactive until its path, transforms, masks and collision handler are filled
    // in, so that whatever runs on activation finds them set.
    root->SetActive(false);
    AddBox(root, {0, 0.6f, 0}, {1, 1, 1}, true);
    // The sideways offset goes on this carrier and not on the root. The root is placed on the
    // centre line, while body, contact boxes and probes hang below the carrier and shift together.
    engine::GameObject* carrier = Child(world, root, "CarHorizontal", {lateral, 0, 0}, 0);
    engine::GameObject* body = Child(world, Child(world, carrier, "Model", {}, 0), "Body", {}, collision);
    AddBox(body, {0, 0.6f, 0}, {1.2f, 1, 2.5f}, false);
    engine::GameObject* collisionObject = Child(world, carrier, "Collision", {}, 0);
    auto* handler = collisionObject->AddComponent<CarCollision>();
    handler->isAiCar = true;
    // The three triggers sit flush against the body box, which reaches 0.6 to each side and 1.25
    // back: the side ones span 0.6 to 0.7 and the back one 1.25 to 1.35. A change to the body's
    // size has to be carried over here.
    engine::GameObject* left = Child(world, collisionObject, "Left", {-0.65f, 0.5f, 0}, collision);
    engine::GameObject* right = Child(world, collisionObject, "Right", {0.65f, 0.5f, 0}, collision);
    engine::GameObject* back = Child(world, collisionObject, "Back", {0, 0.5f, -1.3f}, collision);
    AddBox(left, {}, {0.1f, 0.8f, 2}, true);
    AddBox(right, {}, {0.1f, 0.8f, 2}, true);
    AddBox(back, {}, {1, 0.8f, 0.1f}, true);
    auto* follower = root->AddComponent<PathFollower>();
    follower->trackPath = path;
    follower->speed = speed;
    auto* driver = root->AddComponent<AICar>();
    driver->carHorizontal = &carrier->transform();
    driver->groundCheck_left = &left->transform();
    driver->groundCheck_right = &right->transform();
    // At 0.75 the car probes start just outside the side triggers, whose outer faces are at 0.7.
    driver->carCheck_left = &Child(world, carrier, "CarCheckLeft", {-0.75f, 0.5f, 0}, 0)->transform();
    driver->carCheck_right = &Child(world, carrier, "CarCheckRight", {0.75f, 0.5f, 0}, 0)->transform();
    driver->groundLayer = engine::LayerMask::GetMask({"Ground"});
    driver->carLayer = engine::LayerMask::GetMask({"Collision", "Wall"});
    driver->model = body;
    driver->carCollision = handler;
    root->SetActive(true);
  }
};

void BM_AiCarsRaceFrame(benchmark::State& state) {
  const int cars = static_cast<int>(state.range(0));
  // The dispatcher, the timers and the random state are shared by the whole process, so each case
  // starts by clearing what an earlier one may have left.
  Korvane::Dispatcher::Instance().Clear();
  TimeMgr::RemoveAll();
  // Room for four timers per car and 16 more, 816 for 200 cars, is set aside now so that growth of
  // the list need not show up in the measured frames.
  TimeMgr::Reserve(4 * static_cast<std::size_t>(cars) + 16);
  engine::Random::InitState(5);
  {
    // The inner block destroys the scene before the dispatcher, timers and layer names are reset
    // below.
    RaceScene scene;
    const float length = scene.path->vertexPath().length();
    // Cars are spread evenly over the whole lap, so more cars means a denser track: about 780
    // units apart with 5 cars, but under 20 with 200.
    for (int i = 0; i < cars; ++i)
      scene.AddCar(length * i / cars, engine::Random::Range(-4.0f, 4.0f), engine::Random::Range(18.0f, 22.0f));
    // GameStart goes out after one full frame, so anything the cars set up during that frame is in
    // place when it arrives.
    scene.world.Frame(kFrame);
    Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameStart);
    // Long enough for every car to reach its speed and to switch lanes a few times.
    for (int frame = 0; frame < 1200; ++frame) scene.world.Frame(kFrame);
    // Taken after the warm-up, so that building the scene and getting the cars moving do not
    // count.
    const long long before = static_cast<long long>(AllocationCount());
    for (auto _ : state) scene.world.Frame(kFrame);
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(static_cast<long long>(AllocationCount()) - before), benchmark::Counter::kAvgIterations);
    state.SetComplexityN(cars);
  }
  Korvane::Dispatcher::Instance().Clear();
  TimeMgr::RemoveAll();
  engine::Layers::ResetNames();
}
BENCHMARK(BM_AiCarsRaceFrame)->Arg(5)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace
