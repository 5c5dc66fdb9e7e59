// A running race must not allocate each fixed step: bodies, moving triggers and queries
// are run here while every operator new of this test program is counted.
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace engine {
namespace {

constexpr int kLap = 100;  // steps for a trigger to come back where it started

TEST(PhysicsAllocation, SteadyStepsAndQueriesDoNotAllocate) {
  PhysicsWorld world;
  ColliderDesc ground;
  ground.shape = ColliderShape::Box(glm::vec3(0), {200, 1, 200});
  ground.pose.position = {0, -0.5f, 0};
  world.AddCollider(ground);
  BodyDesc car;
  car.position = {0, 3, 0};
  ColliderDesc carBox;
  carBox.shape = ColliderShape::Box({0, 0.4f, 0}, {1.8f, 0.8f, 4.2f});
  carBox.pose.position = car.position;
  carBox.body = world.AddBody(car);
  world.AddCollider(carBox);
  std::vector<ColliderId> triggers;
  for (int i = 0; i < 60; ++i) {
    ColliderDesc gate;
    gate.shape = i % 2 ? ColliderShape::Sphere(glm::vec3(0), 1.5f) : ColliderShape::Box(glm::vec3(0), glm::vec3(2));
    gate.isTrigger = true;
    triggers.push_back(world.AddCollider(gate));
  }
  std::vector<RaycastHit> hits;
  std::vector<ColliderId> found;
  auto step = [&](int frame) {
    for (std::size_t i = 0; i < triggers.size(); ++i) {
      const float angle = 6.2831853f * static_cast<float>(frame % kLap) / kLap + static_cast<float>(i);
      const float radius = 3.0f + static_cast<float>(i % 7);
      world.SetColliderPose(triggers[i], {radius * std::cos(angle), 0.5f, radius * std::sin(angle)},
                            glm::angleAxis(angle, glm::vec3(0, 1, 0)));
    }
    world.Step(0.02f);
    RaycastHit hit;
    world.Raycast({0, 10, 0}, {0, -1, 0}, hit);
    world.RaycastAll({-20, 0.5f, 0}, {1, 0, 0}, 40.0f, LayerMask::Everything(), QueryTriggers::Collide, hits);
    world.OverlapSphere({0, 0.5f, 0}, 6.0f, LayerMask::Everything(), QueryTriggers::Collide, found);
    world.OverlapBox({2, 0.5f, 0}, {3, 1, 3}, glm::quat(1, 0, 0, 0), LayerMask::Everything(), QueryTriggers::Collide,
                     found);
  };
  for (int frame = 0; frame < 2 * kLap; ++frame) step(frame);
  ASSERT_FALSE(world.Events().empty()) << "the triggers should be crossing each other";
  const long before = allocations.load();
  for (int frame = 2 * kLap; frame < 3 * kLap; ++frame) step(frame);
  EXPECT_EQ(allocations.load() - before, 0);
}

}  // namespace
}  // namespace engine
