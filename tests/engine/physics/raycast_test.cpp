/*
 * Casts rays at colliders in a PhysicsWorld and compares the hits with distances and normals
 * worked out by hand. The shape tests are tables of rows that go one at a time through ExpectRay,
 * which builds a new world with a single collider, so no row can affect another. The later tests
 * put several colliders in a world and check which of them is reported: by layer mask and trigger
 * choice, after disabling and removal, at equal distances, and in the order RaycastAll gives.
 */
#include "engine/physics/physics_world.h"
#include "engine/physics/triangle_mesh.h"
#include "tests/engine/physics/unturned.h"

#include <glm/gtc/constants.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }
glm::quat AboutZ(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// One row of a table. The distance and normal are read just for rows that hit, so a miss fills
// them with 0 and {}.
struct RayCase {
  const char* name;
  ColliderShape shape;
  Pose pose;
  glm::vec3 origin;
  glm::vec3 direction;
  float maxDistance;
  bool hits;
  float distance;
  glm::vec3 normal;
};

// A failed ASSERT returns from this function alone, so the caller's loop goes on to the remaining
// rows; the trace adds the row's name to the message.
void ExpectRay(const RayCase& c) {
  SCOPED_TRACE(c.name);
  PhysicsWorld world;
  ColliderDesc desc;
  desc.shape = c.shape;
  desc.pose = c.pose;
  // An arbitrary tag that has to come back unchanged in the hit.
  desc.userData = 77;
  const ColliderId id = world.AddCollider(desc);
  // Adding must succeed for odd poses too, such as a mirrored one or a mesh squashed flat; the
  // latter is a valid collider that no ray hits.
  ASSERT_FALSE(id.IsNull());
  RaycastHit hit;
  ASSERT_EQ(world.Raycast(c.origin, c.direction, hit, c.maxDistance), c.hits);
  if (!c.hits) return;
  EXPECT_EQ(hit.collider, id);
  EXPECT_EQ(hit.userData, 77u);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  EXPECT_NEAR(glm::length(hit.normal - c.normal), 0.0f, 1e-3f);
  // Distances are in world units whatever the direction's length: {0, 0, 10} still gives 4, so the
  // direction is normalised before the point is worked out.
  const glm::vec3 expectedPoint = c.origin + glm::normalize(c.direction) * c.distance;
  EXPECT_NEAR(glm::length(hit.point - expectedPoint), 0.0f, 1e-3f);
}

const glm::vec3 kForward(0, 0, 1);

TEST(RaycastShapes, Boxes) {
  // Box takes full edge lengths, so this cube spans -1 to 1 and its front face is 4 from a ray
  // starting at z -5.
  const ColliderShape cube = ColliderShape::Box(glm::vec3(0), glm::vec3(2));
  const Pose atOrigin;
  // A ray that starts inside hits at distance 0 with a normal facing back along it. Turned by 45
  // degrees, the cube has an edge at z -1.414, and at x 0.5 its face is at -(1.414 - 0.5) =
  // -0.914, which is 4.086 from the start. In the offset row the centre (1, 0, 0) is scaled to (2,
  // 0, 0) and then turned to (0, 2, 0); with half edge 2 the top is at y 4, which is 6 below the
  // start.
  const RayCase cases[] = {
      {"front face", cube, atOrigin, {0, 0, -5}, kForward, kInfinity, true, 4.0f, {0, 0, -1}},
      {"top face from above", cube, atOrigin, {0.3f, 5, 0.2f}, {0, -1, 0}, kInfinity, true, 4.0f, {0, 1, 0}},
      {"passes beside", cube, atOrigin, {3, 0, -5}, kForward, kInfinity, false, 0, {}},
      {"beyond max distance", cube, atOrigin, {0, 0, -5}, kForward, 3.9f, false, 0, {}},
      {"just within max distance", cube, atOrigin, {0, 0, -5}, kForward, 4.01f, true, 4.0f, {0, 0, -1}},
      {"pointing away", cube, atOrigin, {0, 0, -5}, -kForward, kInfinity, false, 0, {}},
      {"starts inside", cube, atOrigin, {0.5f, 0, 0}, {1, 0, 0}, kInfinity, true, 0.0f, {-1, 0, 0}},
      {"unnormalised direction", cube, atOrigin, {0, 0, -5}, {0, 0, 10}, kInfinity, true, 4.0f, {0, 0, -1}},
      {"parallel to a face, outside it", cube, atOrigin, {-5, 1.5f, 0}, {1, 0, 0}, kInfinity, false, 0, {}},
      {"rotated 45 degrees", cube, Pose{{0, 0, 0}, AboutY(45), {1, 1, 1}}, {0.5f, 0, -5}, kForward, kInfinity,
       true, 5.0f - (1.41421356f - 0.5f), {0.70710678f, 0, -0.70710678f}},
      {"stretched by scale", ColliderShape::Box(glm::vec3(0), glm::vec3(1)), Pose{{10, 0, 0}, kIdentity, {4, 1, 1}},
       {0, 0, 0}, {1, 0, 0}, kInfinity, true, 8.0f, {-1, 0, 0}},
      {"negative scale", ColliderShape::Box(glm::vec3(0), glm::vec3(1)), Pose{{10, 0, 0}, kIdentity, {-4, 1, 1}},
       {0, 0, 0}, {1, 0, 0}, kInfinity, true, 8.0f, {-1, 0, 0}},
      {"centre offset is scaled and rotated", ColliderShape::Box(glm::vec3(1, 0, 0), glm::vec3(2)),
       Pose{{0, 0, 0}, AboutZ(90), {2, 2, 2}}, {0, 10, 0}, {0, -1, 0}, kInfinity, true, 10.0f - 4.0f, {0, 1, 0}},
  };
  for (const RayCase& c : cases) ExpectRay(c);
}

TEST(RaycastShapes, Spheres) {
  const ColliderShape ball = ColliderShape::Sphere(glm::vec3(0), 1.0f);
  const Pose ahead{{0, 0, 5}, kIdentity, {1, 1, 1}};
  // Off centre by 0.6, the ray meets the ball sqrt(1 - 0.36) = 0.8 before its centre, at 4.2. With
  // scale {1, -3, 2} the largest size counts, sign ignored: the radius becomes 3 and the hit is at
  // 5 - 3 = 2.
  const RayCase cases[] = {
      {"straight on", ball, ahead, {0, 0, 0}, kForward, kInfinity, true, 4.0f, {0, 0, -1}},
      {"off centre", ball, ahead, {0.6f, 0, 0}, kForward, kInfinity, true, 4.2f, {0.6f, 0, -0.8f}},
      {"passes beside", ball, ahead, {1.5f, 0, 0}, kForward, kInfinity, false, 0, {}},
      {"behind the origin", ball, ahead, {0, 0, 0}, -kForward, kInfinity, false, 0, {}},
      {"max distance short", ball, ahead, {0, 0, 0}, kForward, 3.0f, false, 0, {}},
      {"starts inside", ball, ahead, {0, 0, 5.5f}, kForward, kInfinity, true, 0.0f, {0, 0, -1}},
      {"largest scale sets the radius", ball, Pose{{0, 0, 5}, kIdentity, {1, -3, 2}}, {0, 0, 0}, kForward,
       kInfinity, true, 2.0f, {0, 0, -1}},
  };
  for (const RayCase& c : cases) ExpectRay(c);
}

TEST(RaycastShapes, Capsules) {
  // Upright: radius 0.5, 3 tall, so the core runs from y -1 to 1 around z = 5.
  const ColliderShape upright = ColliderShape::Capsule(glm::vec3(0), 0.5f, 3.0f, 1);
  const Pose ahead{{0, 0, 5}, kIdentity, {1, 1, 1}};
  // On the shoulder the ray passes 0.2 above the core's end, so it hits sqrt(0.25 - 0.04) = 0.458
  // before z 5, and the normal's y is 0.2 / 0.5 = 0.4. A height of 0.5 is less than the width of
  // 1, so the core shrinks to a point and leaves a ball of radius 0.5: at y 0.4 the hit is 0.3
  // before the centre, at 4.7. Doubling x widens the radius to 1 in z as well, which gives 4.
  const RayCase cases[] = {
      {"side", upright, ahead, {0, 0, 0}, kForward, kInfinity, true, 4.5f, {0, 0, -1}},
      {"top tip from above", upright, ahead, {0, 10, 5}, {0, -1, 0}, kInfinity, true, 8.5f, {0, 1, 0}},
      {"bottom tip from below", upright, ahead, {0, -10, 5}, {0, 1, 0}, kInfinity, true, 8.5f, {0, -1, 0}},
      {"cap shoulder", upright, ahead, {0, 1.2f, 0}, kForward, kInfinity, true, 5.0f - 0.45825757f,
       {0, 0.4f, -0.91651514f}},
      {"over the top", upright, ahead, {0, 1.6f, 0}, kForward, kInfinity, false, 0, {}},
      {"starts inside", upright, ahead, {0, 0.9f, 5}, kForward, kInfinity, true, 0.0f, {0, 0, -1}},
      {"runs along x", ColliderShape::Capsule(glm::vec3(0), 0.5f, 3.0f, 0), ahead, {1.2f, 0, 0}, kForward,
       kInfinity, true, 5.0f - 0.45825757f, {0.4f, 0, -0.91651514f}},
      {"along x: thin across y", ColliderShape::Capsule(glm::vec3(0), 0.5f, 3.0f, 0), ahead, {0, 0.6f, 0},
       kForward, kInfinity, false, 0, {}},
      {"rotated onto x", upright, Pose{{0, 0, 5}, AboutZ(90), {1, 1, 1}}, {1.2f, 0, 0}, kForward, kInfinity, true,
       5.0f - 0.45825757f, {0.4f, 0, -0.91651514f}},
      {"scale across widens", upright, Pose{{0, 0, 5}, kIdentity, {2, 1, 1}}, {0, 0, 0}, kForward, kInfinity,
       true, 4.0f, {0, 0, -1}},
      {"shorter than wide is a ball", ColliderShape::Capsule(glm::vec3(0), 0.5f, 0.5f, 1), ahead, {0, 0.4f, 0},
       kForward, kInfinity, true, 4.7f, {0, 0.8f, -0.6f}},
      {"ray along the axis hits the tip", upright, ahead, {0, -3, 5}, {0, 1, 0}, kInfinity, true, 1.5f,
       {0, -1, 0}},
  };
  for (const RayCase& c : cases) ExpectRay(c);
}

// A cube of edge 2 round its origin as twelve triangles, wound as the renderer draws them.
std::shared_ptr<const TriangleMesh> CubeMesh() {
  std::vector<glm::vec3> corners;
  // The bits of i choose the signs of x, y and z, so corner 5 is (1, -1, 1).
  for (int i = 0; i < 8; ++i) corners.emplace_back(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
  // Six indices make one face, two triangles that share a diagonal. The first face, at z -1, is
  // split from corner 0 to corner 3, the line the seam row of the test strikes at (0.5, 0.5).
  const std::vector<std::uint32_t> faces = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                            2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
  return std::make_shared<const TriangleMesh>(corners, faces);
}

TEST(RaycastShapes, MeshesMeetTheirTrianglesWherePlaced) {
  const ColliderShape cube = ColliderShape::Mesh(CubeMesh());
  const Pose atOrigin;
  // A mesh is a surface, not a solid: a ray from inside goes on to the far wall at 0.5, where a
  // box would report 0, and the normal is turned to face the ray. Stretched four times, the half
  // edge of 1 becomes 4, so the hit is at 10 - 4 = 6. In the scaled and turned row the half edge
  // of 3 along y is turned onto x, which puts the face at -3, 2 from the start at -5. A zero scale
  // must give a miss, not a hit with a useless normal.
  const RayCase cases[] = {
      {"front face", cube, atOrigin, {0.3f, 0.2f, -5}, kForward, kInfinity, true, 4.0f, {0, 0, -1}},
      {"top face from above", cube, atOrigin, {0.3f, 5, 0.2f}, {0, -1, 0}, kInfinity, true, 4.0f, {0, 1, 0}},
      {"across a diagonal seam", cube, atOrigin, {0.5f, 0.5f, -5}, kForward, kInfinity, true, 4.0f, {0, 0, -1}},
      {"passes beside", cube, atOrigin, {1.2f, 0, -5}, kForward, kInfinity, false, 0, {}},
      {"beyond max distance", cube, atOrigin, {0, 0, -5}, kForward, 3.9f, false, 0, {}},
      {"pointing away", cube, atOrigin, {0, 0, -5}, -kForward, kInfinity, false, 0, {}},
      {"from inside, the far wall's back", cube, atOrigin, {0.5f, 0, 0}, {1, 0, 0}, kInfinity, true, 0.5f,
       {-1, 0, 0}},
      {"unnormalised direction", cube, atOrigin, {0, 0, -5}, {0, 0, 10}, kInfinity, true, 4.0f, {0, 0, -1}},
      {"rotated 45 degrees", cube, Pose{{0, 0, 0}, AboutY(45), {1, 1, 1}}, {0.5f, 0, -5}, kForward, kInfinity,
       true, 5.0f - (1.41421356f - 0.5f), {0.70710678f, 0, -0.70710678f}},
      {"stretched by scale", cube, Pose{{10, 0, 0}, kIdentity, {4, 1, 1}}, {0, 0, 0}, {1, 0, 0}, kInfinity, true,
       6.0f, {-1, 0, 0}},
      {"negative scale", cube, Pose{{10, 0, 0}, kIdentity, {-4, 1, 1}}, {0, 0, 0}, {1, 0, 0}, kInfinity, true, 6.0f,
       {-1, 0, 0}},
      {"scaled and turned, normal stays square to the face", cube, Pose{{0, 0, 10}, AboutZ(90), {1, 3, 1}},
       {-5, 0, 10}, {1, 0, 0}, kInfinity, true, 2.0f, {-1, 0, 0}},
      {"squashed flat by a zero scale", cube, Pose{{0, 0, 5}, kIdentity, {1, 0, 1}}, {0, 0, 0}, kForward, kInfinity,
       false, 0, {}},
  };
  for (const RayCase& c : cases) ExpectRay(c);
}

// A Water trigger stands in front of a solid Default wall on the same ray.
class RaycastFilterTest : public ::testing::Test {
 protected:
  // The trigger spans z 4 to 6 and the wall 9 to 11, so a ray from the origin along z reaches the
  // trigger first.
  void SetUp() override {
    ColliderDesc trigger;
    trigger.shape = ColliderShape::Box(glm::vec3(0), glm::vec3(2));
    trigger.pose.position = {0, 0, 5};
    trigger.layer = Layers::NameToLayer("Water");
    trigger.isTrigger = true;
    triggerId = world.AddCollider(trigger);
    // The wall starts as a copy of the trigger's description and shares its shape; its position,
    // layer and trigger flag are then set anew.
    ColliderDesc wall = trigger;
    wall.pose.position = {0, 0, 10};
    wall.layer = 0;
    wall.isTrigger = false;
    wallId = world.AddCollider(wall);
  }
  PhysicsWorld world;
  ColliderId triggerId;
  ColliderId wallId;
};

TEST_F(RaycastFilterTest, MaskAndTriggerChoiceSelectTheFirstHit) {
  // A default ColliderId is null, and in the table it means that no hit is expected.
  const ColliderId none;
  const struct {
    LayerMask mask;
    QueryTriggers triggers;
    ColliderId expected;
  } cases[] = {
      {LayerMask::Everything(), QueryTriggers::Collide, triggerId},
      {LayerMask::Everything(), QueryTriggers::Ignore, wallId},
      {LayerMask::GetMask({"Default"}), QueryTriggers::Collide, wallId},
      {LayerMask::GetMask({"Water"}), QueryTriggers::Ignore, none},
      {LayerMask::Nothing(), QueryTriggers::Collide, none},
  };
  for (const auto& c : cases) {
    RaycastHit hit;
    // A collider left out by the mask or the trigger choice must not block the ray, which has to
    // go on to the wall behind.
    const bool found = world.Raycast({0, 0, 0}, kForward, hit, kInfinity, c.mask, c.triggers);
    EXPECT_EQ(found, !c.expected.IsNull());
    if (found) {
      EXPECT_EQ(hit.collider, c.expected);
    }
  }
}

TEST_F(RaycastFilterTest, DisabledAndRemovedCollidersAreNotHit) {
  RaycastHit hit;
  // Disabling keeps the collider and its id, so it can be enabled again below and is reported
  // under the same id; a removed collider is gone for good.
  ASSERT_TRUE(world.SetColliderEnabled(triggerId, false));
  ASSERT_TRUE(world.Raycast({0, 0, 0}, kForward, hit));
  EXPECT_EQ(hit.collider, wallId);
  ASSERT_TRUE(world.RemoveCollider(wallId));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, kForward, hit));
  ASSERT_TRUE(world.SetColliderEnabled(triggerId, true));
  ASSERT_TRUE(world.Raycast({0, 0, 0}, kForward, hit));
  EXPECT_EQ(hit.collider, triggerId);
}

// Two road pieces overlap at their seam with their tops level: a ray down onto the seam
// meets both at the same distance. Which one it reports must not hang on where the tree
// happened to put them, or a change to the tree would change a race.
TEST(RaycastFirstHit, ATieAtTheSameDistanceGoesToTheLowerCollider) {
  // Runs once with the first collider on the left and once on the right, so a choice made by
  // position would fail one of the two runs.
  for (const float firstSide : {-1.0f, 1.0f}) {
    SCOPED_TRACE(firstSide);
    PhysicsWorld world;
    std::vector<ColliderId> pieces;
    for (const float side : {firstSide, -firstSide}) {
      ColliderDesc desc;
      desc.shape = ColliderShape::Box(glm::vec3(0), glm::vec3(4, 1, 4));
      // The pieces are 4 wide and centred at 1.5 and -1.5, so both cover x -0.5 to 0.5, where the
      // ray comes down. Their tops are at y 0.5, which is 4.5 below its start.
      desc.pose.position = {side * 1.5f, 0, 0};
      pieces.push_back(world.AddCollider(desc));
    }
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);
    EXPECT_EQ(hit.collider.index, pieces[0].index);
  }
}

TEST(RaycastAll, ReturnsEveryHitNearestFirstWithinMaxDistance) {
  PhysicsWorld world;
  std::vector<ColliderId> ids;
  // The boxes are added out of order, so hits returned in the order of adding would fail. Their
  // near faces are at 19, 4, 11 and 29, and the last is beyond the limit of 25.
  for (float z : {20.0f, 5.0f, 12.0f, 30.0f}) {
    ColliderDesc desc;
    desc.shape = ColliderShape::Box(glm::vec3(0), glm::vec3(2));
    desc.pose.position = {0, 0, z};
    ids.push_back(world.AddCollider(desc));
  }
  ColliderDesc beside;
  beside.shape = ColliderShape::Sphere(glm::vec3(0), 1.0f);
  // This ball lies between the boxes in depth but 5 to the side, so it must not turn up in the
  // list.
  beside.pose.position = {5, 0, 8};
  world.AddCollider(beside);

  std::vector<RaycastHit> hits;
  ASSERT_EQ(world.RaycastAll({0, 0, 0}, kForward, 25.0f, LayerMask::Everything(), QueryTriggers::Collide, hits), 3);
  EXPECT_EQ(hits[0].collider, ids[1]);
  EXPECT_EQ(hits[1].collider, ids[2]);
  EXPECT_EQ(hits[2].collider, ids[0]);
  EXPECT_FLOAT_EQ(hits[0].distance, 4.0f);
  EXPECT_FLOAT_EQ(hits[1].distance, 11.0f);
  EXPECT_FLOAT_EQ(hits[2].distance, 19.0f);
  EXPECT_EQ(world.RaycastAll({0, 0, 0}, {0, 0, 0}, 25.0f, LayerMask::Everything(), QueryTriggers::Collide, hits), 0)
      << "a zero direction finds nothing";
  // The three hits of the earlier call must be cleared even when the query finds nothing.
  EXPECT_TRUE(hits.empty());
}

}  // namespace
}  // namespace engine
