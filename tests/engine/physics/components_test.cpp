// The physics as game components see it: colliders on objects, hooks called on contact,
// ray casts that name the collider component they hit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_system.h"

namespace engine {
namespace {

// Appends a line to the test's vector for each hook that fires. The line names the other object,
// not the one carrying the component, so "enter car" comes from the coin. The hooks use log
// without a null check, so it has to be set before the first frame that can bring a contact.
struct ContactLog : Behaviour<ContactLog> {
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider* other) override { log->push_back("enter " + other->gameObject()->name()); }
  void OnTriggerExit(Collider* other) override { log->push_back("exit " + other->gameObject()->name()); }
  void OnCollisionEnter(const Collision& c) override { log->push_back("hit " + c.gameObject->name()); }
};

// The physics runs as a system of the world, so colliders added by a test are stepped by
// world.Frame and found by the static Physics calls.
struct PhysicsComponents : ::testing::Test {
  PhysicsComponents() { world.AddSystem(std::make_unique<PhysicsSystem>()); }
  // Layer names belong to the whole program, as a game's project settings do: the names a
  // test gives its layers go with it.
  ~PhysicsComponents() override { Layers::ResetNames(); }

  // The size is in full edge lengths about the position: size {1, 1, 2} at the origin spans z -1
  // to 1.
  GameObject* Box(const std::string& name, Vector3 position, Vector3 size, bool trigger = false, int layer = 0) {
    GameObject* object = world.CreateGameObject(name);
    object->transform().SetPosition(position);
    object->SetLayer(layer);
    auto* box = object->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return object;
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world.Frame(0.02f);
  }

  World world;
  std::vector<std::string> log;
};

TEST_F(PhysicsComponents, TriggerHooksReachBothObjectsAsTheyMeetAndPart) {
  GameObject* coin = Box("coin", {0, 0, 5}, {1, 1, 1}, true);
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 2});
  coin->AddComponent<ContactLog>()->log = &log;
  car->AddComponent<ContactLog>()->log = &log;
  // The coin spans z 4.5 to 5.5 and the car -1 to 1, so they start well apart.
  Steps(2);
  EXPECT_TRUE(log.empty());
  // The car now covers z 3.5 to 5.5 and holds the whole depth of the coin. Neither object has a
  // Rigidbody, and the trigger hooks still have to fire.
  car->transform().SetPosition({0, 0, 4.5f});
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"enter car", "enter coin"}));
  log.clear();
  car->transform().SetPosition({0, 0, 20});
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"exit car", "exit coin"}));
}

TEST_F(PhysicsComponents, ADisabledColliderLeavesItsPairsWithAnExit) {
  GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 4}, true);
  GameObject* car = Box("car", {0, 0, 0}, {1, 1, 1});
  // The car carries no log, so an event on the pair gives one line, not two.
  zone->AddComponent<ContactLog>()->log = &log;
  Steps(1);
  car->GetComponent<BoxCollider>()->SetEnabled(false);
  Steps(1);
  EXPECT_EQ(log, (std::vector<std::string>{"enter car", "exit car"}));
  Steps(1);
  EXPECT_EQ(log.size(), 2u) << "no stay or exit after that";
  // The count is 1 because a disabled collider leaves the physics world, though its component
  // stays on the car.
  EXPECT_EQ(world.GetSystem<PhysicsSystem>()->world().ColliderCount(), 1);
}

TEST_F(PhysicsComponents, RayCastsNameTheColliderAndHonourLayerMasks) {
  Layers::SetName(8, "Ground");
  Layers::SetName(9, "Wall");
  // The road's top lies at y -0.5 + 0.5 = 0, five below the ray's start. The wall spans x 2.5 to
  // 3.5 and y 0 to 1.
  Box("road", {0, -0.5f, 0}, {10, 1, 10}, false, 8);
  Box("wall", {3, 0.5f, 0}, {1, 1, 10}, false, 9);
  RaycastInfo hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit, 10, LayerMask::GetMask({"Ground"})));
  EXPECT_EQ(hit.collider->gameObject()->name(), "road");
  EXPECT_NEAR(hit.distance, 5, 1e-4f);
  // A reach of 4 ends at y 1, one short of the road.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 4, LayerMask::GetMask({"Ground"})));
  // Both layers are in the mask, but at y 0.5 the ray passes over the road and meets the wall's
  // side.
  ASSERT_TRUE(Physics::Raycast({0, 0.5f, 0}, {1, 0, 0}, hit, 10, LayerMask::GetMask({"Wall", "Ground"})));
  EXPECT_EQ(hit.collider->gameObject()->name(), "wall");

  // A collider moved during the frame is found where it now is.
  world.Find("wall")->transform().SetPosition({-3, 0.5f, 0});
  world.Frame(1.0f / 60);
  EXPECT_TRUE(Physics::Raycast({0, 0.5f, 0}, {-1, 0, 0}, 10, LayerMask::GetMask({"Wall"})));
}

TEST_F(PhysicsComponents, AStaticObjectsColliderFollowsItsMovesAndKeepsItsOtherProperties) {
  Layers::SetName(8, "Ground");
  GameObject* road = Box("road", {0, -0.5f, 0}, {10, 1, 10}, false, 8);
  road->SetStatic(true);
  const LayerMask ground = LayerMask::GetMask({"Ground"});
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, ground));

  // The road now spans x 15 to 25, so the ray at x 0 misses and the one at x 20 hits.
  road->transform().SetPosition({20, -0.5f, 0});
  world.Frame(1.0f / 60);
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, 10, ground)) << "a move is still seen";
  EXPECT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, 10, ground));

  // Its layer is read again only once it is no longer static.
  road->SetLayer(0);
  world.Frame(1.0f / 60);
  EXPECT_TRUE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, 10, ground));
  road->SetStatic(false);
  world.Frame(1.0f / 60);
  EXPECT_FALSE(Physics::Raycast({20, 5, 0}, {0, -1, 0}, 10, ground));
}

TEST_F(PhysicsComponents, ADestroyedColliderIsNeverHitAgain) {
  GameObject* wall = Box("wall", {0, 0, 5}, {4, 4, 1});
  // No frame has run yet: a collider can be hit as soon as it is added.
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
  world.Destroy(wall);
  Steps(1);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}));
}

TEST_F(PhysicsComponents, ABodyFallsOntoTheGroundAndRests) {
  Box("ground", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* crate = Box("crate", {0, 3, 0}, {1, 1, 1});
  crate->AddComponent<ContactLog>()->log = &log;
  crate->AddComponent<Rigidbody>();
  // 150 frames of 0.02 s are three seconds, time to fall 2.5 and settle with the crate's centre
  // half its height above the ground.
  Steps(150);
  EXPECT_NEAR(crate->transform().position().y, 0.5f, 0.05f);
  // One entry for the whole run: resting on the ground must not count as a new collision in later
  // frames.
  EXPECT_EQ(log, std::vector<std::string>{"hit ground"});
}

}  // namespace
}  // namespace engine
