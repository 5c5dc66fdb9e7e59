// The walking figure's capsule: it stops at walls, slides along them, stands on floors,
// falls with gravity where there is none and sets off triggers it walks into.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_system.h"
#include "tests/support/frame.h"

namespace engine {
namespace {

// Walks at a set speed every frame, as a game's walker does.
struct Walker : Behaviour<Walker> {
  Vector3 speed{0.0f};
  void Update() override { GetComponent<CharacterController>()->SimpleMove(speed); }
};

struct TriggerLog : Behaviour<TriggerLog> {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider* other) override { log->push_back(gameObject()->name() + " met " + other->gameObject()->name()); }
};

struct CharacterControllerTest : ::testing::Test {
  CharacterControllerTest() { world.AddSystem(std::make_unique<PhysicsSystem>()); }

  GameObject* Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false) {
    GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition(position);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return object;
  }
  // A capsule 2 tall and 1 wide whose feet are at `feet`.
  Walker* Figure(Vector3 feet) {
    GameObject* figure = world.CreateGameObject("Figure");
    figure->transform().SetPosition(feet + Vector3(0, 1, 0));
    figure->AddComponent<CharacterController>();
    return figure->AddComponent<Walker>();
  }
  void Floor() { Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(kFrame);
  }

  World world;
};

TEST_F(CharacterControllerTest, FallsWithGravityUntilItLandsAndThenStands) {
  Box("Floor", {0, -20.5f, 0}, {40, 1, 40});
  Walker* walker = Figure({0, 0, 0});
  auto* body = walker->GetComponent<CharacterController>();
  Frames(60);
  // One second of free fall at 9.81 per second squared, in whole frames.
  EXPECT_NEAR(walker->transform().position().y, 1.0f - 9.81f * 61.0f / 120.0f, 0.05f);
  EXPECT_NEAR(body->velocity().y, -9.81f, 0.05f);
  EXPECT_FALSE(body->isGrounded());

  Frames(120);
  EXPECT_TRUE(body->isGrounded());
  const float standing = walker->transform().position().y;
  EXPECT_NEAR(standing, -20.0f + 1.0f, 0.02f) << "feet on the floor's top";
  Frames(60);
  EXPECT_NEAR(walker->transform().position().y, standing, 0.01f) << "standing does not sink";
}

TEST_F(CharacterControllerTest, WalksAtItsSpeedOnTheFloor) {
  Floor();
  Walker* walker = Figure({0, 0, 0});
  walker->speed = {0, 5, 2};  // the upward part is ignored: only gravity moves it up or down
  Frames(60);
  EXPECT_NEAR(walker->transform().position().z, 2.0f, 0.05f);
  EXPECT_NEAR(walker->transform().position().y, 1.0f, 0.02f);
  EXPECT_NEAR(walker->GetComponent<CharacterController>()->velocity().z, 2.0f, 0.01f);
}

TEST_F(CharacterControllerTest, StopsAtAWallAndSlidesAlongIt) {
  Floor();
  Box("Wall", {0, 1, 3.5f}, {20, 2, 1});  // its near face at z = 3
  Walker* walker = Figure({0, 0, 0});
  walker->speed = {0, 0, 8};
  Frames(60);
  auto* body = walker->GetComponent<CharacterController>();
  EXPECT_NEAR(walker->transform().position().z, 2.5f, 0.02f) << "the capsule's front touches the wall";
  EXPECT_TRUE(body->collisionFlags() & kCollidedSides);
  EXPECT_TRUE(body->isGrounded());

  walker->speed = {3, 0, 3};
  Frames(60);
  EXPECT_NEAR(walker->transform().position().x, 3.0f, 0.1f) << "the sideways part of the walk goes on";
  EXPECT_NEAR(walker->transform().position().z, 2.5f, 0.02f);
}

TEST_F(CharacterControllerTest, WalkingIntoATriggerTellsBothSidesAndIsNotStopped) {
  Floor();
  std::vector<std::string> log;
  GameObject* coin = Box("Coin", {0, 1, 2}, {0.5f, 0.5f, 0.5f}, true);
  coin->AddComponent<TriggerLog>()->log = &log;
  Walker* walker = Figure({0, 0, 0});
  walker->gameObject()->AddComponent<TriggerLog>()->log = &log;
  walker->speed = {0, 0, 4};
  Frames(60);
  EXPECT_EQ(log, (std::vector<std::string>{"Coin met Figure", "Figure met Coin"}));
  EXPECT_NEAR(walker->transform().position().z, 4.0f, 0.05f);
}

}  // namespace
}  // namespace engine
