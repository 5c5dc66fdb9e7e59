/*
 * Drops, moves and removes bodies and colliders in a PhysicsWorld and compares the outcome with
 * values worked out by hand. The fixture gives each test a fresh world holding just the ground;
 * one helper adds a body with its collider, another advances the world in fixed steps. Results are
 * read back through getters and downward raycasts, so the rays also show whether colliders went
 * along with their bodies. The last tests hand in removed ids and unusable descriptions and expect
 * false, empty or null answers.
 */
#include "engine/physics/physics_world.h"
#include "tests/engine/physics/unturned.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Ground whose top face is y = 0, with a tilted ramp off to one side.
class BodiesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ColliderDesc ground;
    ground.shape = ColliderShape::Box(glm::vec3(0), {200, 1, 200});
    // The box is 1 thick, so a centre at -0.5 puts its faces at y = -1 and y = 0.
    ground.pose.position = {0, -0.5f, 0};
    groundId = world.AddCollider(ground);
  }

  // The collider gets the body's own pose, so its offset from the body is zero. Its id is left in
  // lastCollider until the next call overwrites it.
  BodyId AddFaller(ColliderShape shape, glm::vec3 position, glm::quat rotation = kIdentity) {
    BodyDesc desc;
    desc.position = position;
    desc.rotation = rotation;
    const BodyId body = world.AddBody(desc);
    ColliderDesc collider;
    collider.shape = shape;
    collider.pose = Pose{position, rotation, {1, 1, 1}};
    collider.body = body;
    lastCollider = world.AddCollider(collider);
    return body;
  }

  // Steps last 0.02 s, so 50 of them make one second.
  void Run(int steps) {
    for (int i = 0; i < steps; ++i) world.Step(0.02f);
  }

  PhysicsWorld world;
  ColliderId groundId;
  ColliderId lastCollider;
};

TEST_F(BodiesTest, FallingShapesComeToRestOnTheGround) {
  // The height is how far each shape reaches below its origin. The car-sized box is centred 0.4 up
  // and 0.8 tall, so its bottom is the origin and it rests at 0. The unit box on its edge reaches
  // half its diagonal, 0.7071, which holds only while the body keeps its rotation.
  const struct {
    const char* name;
    ColliderShape shape;
    glm::quat rotation;
    float restingHeight;  // of the body's origin
  } cases[] = {
      {"box", ColliderShape::Box(glm::vec3(0), glm::vec3(1)), kIdentity, 0.5f},
      {"car-sized box", ColliderShape::Box({0, 0.4f, 0}, {1.8f, 0.8f, 4.2f}), kIdentity, 0.0f},
      {"ball", ColliderShape::Sphere(glm::vec3(0), 0.3f), kIdentity, 0.3f},
      {"upright capsule", ColliderShape::Capsule(glm::vec3(0), 0.4f, 2.0f, 1), kIdentity, 1.0f},
      {"lying capsule", ColliderShape::Capsule(glm::vec3(0), 0.4f, 2.0f, 2), kIdentity, 0.4f},
      {"box turned on its edge", ColliderShape::Box(glm::vec3(0), glm::vec3(1)),
       glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)), 0.70710678f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const BodyId body = AddFaller(c.shape, {0, 6, 0}, c.rotation);
    Run(200);
    EXPECT_NEAR(world.GetBodyPosition(body)->y, c.restingHeight, 0.01f);
    EXPECT_NEAR(glm::length(*world.GetBodyVelocity(body)), 0.0f, 1e-3f);
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 20, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, lastCollider) << "its collider moved with it";
    // Both go before the next case, which drops at the same spot and must meet bare ground.
    world.RemoveBody(body);
    world.RemoveCollider(lastCollider);
  }
}

TEST_F(BodiesTest, IntegrationFollowsGravityAndDrag) {
  BodyDesc free;
  free.position = {0, 100, 0};
  const BodyId falling = world.AddBody(free);
  BodyDesc slowed;
  slowed.position = {0, 100, 0};
  slowed.velocity = {10, 0, 0};
  slowed.drag = 1.0f;
  slowed.useGravity = false;
  const BodyId coasting = world.AddBody(slowed);
  BodyDesc kinematic = free;
  kinematic.isKinematic = true;
  // If this velocity were integrated, the body would end at x = 5 instead of 0.
  kinematic.velocity = {5, 0, 0};
  const BodyId carried = world.AddBody(kinematic);
  // After step k the fall speed is 9.81 * 0.02 * k. The steps 1 to 50 sum to 1275, so the drop is
  // 9.81 * 0.0004 * 1275, about 5.003, where the exact curve would give 4.905.
  Run(50);
  EXPECT_NEAR(world.GetBodyVelocity(falling)->y, -9.81f, 1e-3f);
  // Semi-implicit Euler: the position uses each step's new velocity.
  EXPECT_NEAR(world.GetBodyPosition(falling)->y, 100.0f - 9.81f * 0.02f * 0.02f * (50 * 51 / 2), 1e-3f);
  // Drag 1 takes 2% off the speed each step, leaving about 3.642; a true exponential would leave
  // 3.679, well outside the tolerance.
  EXPECT_NEAR(world.GetBodyVelocity(coasting)->x, 10.0f * std::pow(0.98f, 50.0f), 1e-3f);
  EXPECT_EQ(*world.GetBodyPosition(carried), glm::vec3(0, 100, 0)) << "kinematic bodies only move when told";
}

TEST_F(BodiesTest, ColliderFollowsItsBodyAndKeepsItsOffset) {
  BodyDesc desc;
  desc.isKinematic = true;
  desc.position = {0, 5, 0};
  const BodyId body = world.AddBody(desc);
  ColliderDesc collider;
  collider.shape = ColliderShape::Sphere(glm::vec3(0), 0.5f);
  collider.pose.position = {0, 5, 2};
  collider.body = body;
  const ColliderId id = world.AddCollider(collider);
  // No step runs before the ray, so setting the body's position must itself carry the collider to
  // (30, 5, 2), its top at 5.5.
  ASSERT_TRUE(world.SetBodyPosition(body, {30, 5, 0}));
  RaycastHit hit;
  ASSERT_TRUE(world.Raycast({30, 20, 2}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, id);
  EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f);
  EXPECT_EQ(world.GetColliderBody(id), body);
}

TEST_F(BodiesTest, StaleIdsAreRejectedAndNeverReachANewTarget) {
  ColliderDesc desc;
  desc.shape = ColliderShape::Sphere(glm::vec3(0), 1.0f);
  desc.userData = 5;
  const ColliderId old = world.AddCollider(desc);
  ASSERT_TRUE(world.RemoveCollider(old));
  desc.userData = 6;
  const ColliderId fresh = world.AddCollider(desc);
  // The slot must really be reused, or the refusals below would not show that an old id cannot
  // reach the new occupant.
  ASSERT_EQ(fresh.index, old.index);

  EXPECT_FALSE(world.IsValid(old));
  EXPECT_FALSE(world.RemoveCollider(old));
  EXPECT_FALSE(world.SetColliderPose(old, {1, 2, 3}, kIdentity));
  EXPECT_FALSE(world.SetColliderEnabled(old, false));
  EXPECT_FALSE(world.SetColliderLayer(old, 3));
  EXPECT_FALSE(world.SetColliderTrigger(old, true));
  EXPECT_FALSE(world.SetColliderShape(old, ColliderShape::Sphere(glm::vec3(0), 9)));
  EXPECT_FALSE(world.SetColliderUserData(old, 9));
  EXPECT_FALSE(world.GetColliderUserData(old).has_value());
  EXPECT_FALSE(world.IsValid(ColliderId{}));
  EXPECT_FALSE(world.IsValid(ColliderId{999, 1}));
  EXPECT_EQ(world.GetColliderUserData(fresh), 6u);
  RaycastHit hit;
  // From y = 10 to the top of a radius 1 sphere is 9. Had the radius 9 shape got through, the
  // distance would be 1; had the new pose, the ray would miss the sphere and hit the ground.
  ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, fresh);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-4f) << "the fresh collider kept its own pose and shape";

  const BodyId body = world.AddBody(BodyDesc{});
  ASSERT_TRUE(world.RemoveBody(body));
  EXPECT_FALSE(world.IsValid(body));
  EXPECT_FALSE(world.RemoveBody(body));
  EXPECT_FALSE(world.SetBodyVelocity(body, {1, 0, 0}));
  EXPECT_FALSE(world.SetBodyPosition(body, {1, 0, 0}));
  EXPECT_FALSE(world.SetBodyKinematic(body, true));
  EXPECT_FALSE(world.GetBodyVelocity(body).has_value());
  EXPECT_FALSE(world.GetBodyPosition(body).has_value());
  // The rest of desc was accepted above, so only the body can cause the refusal.
  desc.body = body;
  EXPECT_TRUE(world.AddCollider(desc).IsNull()) << "a collider cannot join a removed body";
}

TEST_F(BodiesTest, UnusableDescriptionsAreRefused) {
  const ColliderShape sphere = ColliderShape::Sphere(glm::vec3(0), 1);
  const struct {
    const char* name;
    ColliderShape shape;
    int layer;
  } cases[] = {
      {"negative radius", ColliderShape::Sphere(glm::vec3(0), -1), 0},
      {"capsule axis 3", ColliderShape::Capsule(glm::vec3(0), 0.5f, 2, 3), 0},
      {"negative box size", ColliderShape::Box(glm::vec3(0), {1, -1, 1}), 0},
      {"not a number", ColliderShape::Sphere(glm::vec3(0), std::nanf("")), 0},
      {"layer 32", sphere, 32},
      {"layer -1", sphere, -1},
  };
  for (const auto& c : cases) {
    ColliderDesc desc;
    desc.shape = c.shape;
    desc.layer = c.layer;
    EXPECT_TRUE(world.AddCollider(desc).IsNull()) << c.name;
  }
  BodyDesc weightless;
  weightless.mass = 0;
  EXPECT_TRUE(world.AddBody(weightless).IsNull());
  // Just the ground from SetUp is left: a refused description registers nothing.
  EXPECT_EQ(world.ColliderCount(), 1);
}

}  // namespace
}  // namespace engine
