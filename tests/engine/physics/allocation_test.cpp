// A running race must not allocate each fixed step: bodies, moving triggers and queries
// are run here while every operator new of this test program is counted.
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/counting_new.h"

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
  const std::size_t before = AllocationCount();
  for (int frame = 2 * kLap; frame < 3 * kLap; ++frame) step(frame);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace engine
