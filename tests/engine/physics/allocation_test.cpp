// A running race must not allocate each fixed step: bodies, moving triggers and queries
// are run here while every operator new of this test program is counted.
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_system.h"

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

struct ContactCount : Behaviour<ContactCount> {
  int* count = nullptr;
  void OnTriggerEnter(Collider*) override { ++*count; }
  void OnTriggerStay(Collider*) override { ++*count; }
  void OnTriggerExit(Collider*) override { ++*count; }
  void OnCollisionEnter(const Collision&) override { ++*count; }
};

// The same through the components: cars crossing a row of gates and a ball bouncing on
// the ground, every contact handed to the objects' hooks at every fixed step.
TEST(PhysicsAllocation, ContactHooksAreCalledWithoutAllocatingOnceRunning) {
  World world;
  world.AddSystem(std::make_unique<PhysicsSystem>());
  int contacts = 0;
  auto box = [&](Vector3 position, Vector3 size, bool trigger) {
    GameObject* object = world.CreateGameObject("box");
    object->transform().SetPosition(position);
    auto* collider = object->AddComponent<BoxCollider>();
    collider->size = size;
    collider->isTrigger = trigger;
    object->AddComponent<ContactCount>()->count = &contacts;
    return object;
  };
  for (int i = 0; i < 20; ++i) box({4.0f * static_cast<float>(i), 0, 0}, {1, 1, 1}, true);
  std::vector<GameObject*> cars;
  for (int i = 0; i < 10; ++i) cars.push_back(box({0, 0, 0}, {1.8f, 1, 4}, false));
  box({0, -1, 20}, {20, 1, 20}, false);
  auto* ball = box({0, 2, 20}, {1, 1, 1}, false)->AddComponent<Rigidbody>();
  // Everything comes back where it was every 80 frames.
  auto frame = [&](int f) {
    for (int i = 0; i < 10; ++i) cars[i]->transform().SetPosition({static_cast<float>((f * 3 + i * 7) % 80), 0, 0});
    if (f % 40 == 0) ball->SetVelocity({0, 6, 0});
    world.Frame(0.02f);
  };
  for (int f = 0; f < 160; ++f) frame(f);
  contacts = 0;
  const std::size_t before = AllocationCount();
  for (int f = 160; f < 320; ++f) frame(f);
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_GT(contacts, 200) << "the cars should be crossing the gates and the ball landing";
}

// A car knocked over gets a rigid body for a while and loses it again: its colliders are
// registered again under the body and back, which must reuse what the first time made.
TEST(PhysicsAllocation, ABodyComingAndGoingUnderACarAllocatesNothingOnceSeen) {
  World world;
  world.AddSystem(std::make_unique<PhysicsSystem>());
  GameObject* car = world.CreateGameObject("car");
  for (int i = 0; i < 6; ++i) {
    GameObject* part = world.CreateGameObject("part", &car->transform());
    part->transform().SetLocalPosition({0, 0, static_cast<float>(i)});
    part->AddComponent<BoxCollider>();
  }
  auto* body = car->AddComponent<Rigidbody>();
  body->isKinematic = true;
  auto knock = [&] {
    body->SetEnabled(false);
    world.Frame(0.02f);
    body->SetEnabled(true);
    world.Frame(0.02f);
  };
  // Enough knocks for the tree to be rebuilt once (it is after many re-insertions).
  for (int i = 0; i < 8; ++i) knock();
  const std::size_t before = AllocationCount();
  for (int i = 0; i < 8; ++i) knock();
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_FALSE(body->bodyId().IsNull());
}

// The game adds a body when a rocket knocks a car over and destroys it when the car is put
// back: after the first, that allocates nothing.
TEST(PhysicsAllocation, ABodyAddedAndDestroyedAgainAndAgainAllocatesOnlyTheFirstTime) {
  World world;
  world.AddSystem(std::make_unique<PhysicsSystem>());
  GameObject* car = world.CreateGameObject("car");
  car->AddComponent<BoxCollider>();
  auto knock = [&] {
    auto* body = car->AddComponent<Rigidbody>();
    body->SetVelocity({0, 5, 10});
    world.Frame(0.02f);
    world.Destroy(body);
    world.Frame(0.02f);
    EXPECT_EQ(car->GetComponent<Rigidbody>(), nullptr);
  };
  for (int i = 0; i < 8; ++i) knock();
  const std::size_t before = AllocationCount();
  for (int i = 0; i < 8; ++i) knock();
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace engine
