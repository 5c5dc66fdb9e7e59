/*
 * Checks that a transform's world placement follows from its local values and those of its
 * parents, also after a parent changes or the child moves to another one. World values are kept
 * between reads, so some tests read a value, change something above and read again: a stale value
 * would show in the second read.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"

namespace engine {
namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// The member order matters: members are initialised from the top down, parent needs world, and
// child needs both.
struct TransformTest : ::testing::Test {
  World world;
  GameObject* parent = world.CreateGameObject("parent");
  GameObject* child = world.CreateGameObject("child", &parent->transform());
};

TEST_F(TransformTest, ChildFollowsParentMovesRotationsAndScale) {
  child->transform().SetLocalPosition({0, 0, 2});
  parent->transform().SetPosition({10, 0, 0});
  ExpectNear(child->transform().position(), {10, 0, 2});

  // A quarter turn about y turns the child's forward offset to the right (+x).
  parent->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  ExpectNear(child->transform().position(), {12, 0, 0});
  ExpectNear(child->transform().forward(), {1, 0, 0});

  parent->transform().SetLocalScale({2, 2, 2});
  // Scale stretches the rotated offset from 2 to 4, so x is 10 + 4 = 14. That point is the child's
  // own origin, hence zero in its local space.
  ExpectNear(child->transform().position(), {14, 0, 0});
  ExpectNear(child->transform().InverseTransformPoint({14, 0, 0}), {0, 0, 0});
}

TEST_F(TransformTest, CachedWorldMatrixRefreshesOnlyWhenSomethingAboveMoved) {
  const uint64_t before = child->transform().worldVersion();
  // Reading alone must not raise the version; the parent's move must, though the child's local
  // values stay the same.
  EXPECT_EQ(child->transform().worldVersion(), before);
  parent->transform().SetLocalPosition({1, 2, 3});
  EXPECT_GT(child->transform().worldVersion(), before);
  ExpectNear(child->transform().position(), {1, 2, 3});
}

// The inverse and the world scale are kept between reads: a move or a new scale above, or a
// new parent, has to reach them even when they were read just before.
TEST_F(TransformTest, KeptInverseAndScaleFollowChangesAbove) {
  child->transform().SetLocalScale({1, 3, 1});
  ExpectNear(child->transform().InverseTransformPoint({0, 6, 0}), {0, 2, 0});
  ExpectNear(child->transform().lossyScale(), {1, 3, 1});

  parent->transform().SetLocalPosition({0, 3, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  // Take off the parent's 3, then divide by the combined scale 2 * 3: (6 - 3) / 6 = 0.5.
  ExpectNear(child->transform().InverseTransformPoint({0, 6, 0}), {0, 0.5f, 0});
  ExpectNear(child->transform().lossyScale(), {2, 6, 2});

  GameObject* other = world.CreateGameObject("other");
  other->transform().SetLocalScale({4, 4, 4});
  child->transform().SetParent(&other->transform(), false);
  ExpectNear(child->transform().lossyScale(), {4, 12, 4});
  ExpectNear(child->transform().InverseTransformPoint({0, 12, 0}), {0, 1, 0});
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementUnlessAsked) {
  parent->transform().SetPosition({5, 0, 0});
  GameObject* other = world.CreateGameObject("other");
  other->transform().SetPosition({0, 0, 7});
  child->transform().SetLocalPosition({1, 0, 0});

  child->transform().SetParent(&other->transform());
  ExpectNear(child->transform().position(), {6, 0, 0});
  // The world x of 5 + 1 = 6 is kept, so the local position makes up for the new parent's z of 7.
  ExpectNear(child->transform().localPosition(), {6, 0, -7});

  child->transform().SetParent(&parent->transform(), false);
  // Here the local (6, 0, -7) is kept instead and lands 5 further along x.
  ExpectNear(child->transform().position(), {11, 0, -7});
  EXPECT_EQ(parent->transform().childCount(), 1u);
  EXPECT_EQ(other->transform().childCount(), 0u);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused) {
  child->transform().SetParent(&parent->transform());
  // Accepting this would close a loop of parents with no root to measure from; the call leaves
  // parent where it was.
  parent->transform().SetParent(&child->transform());
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST_F(TransformTest, FindsChildrenByNamePath) {
  world.CreateGameObject("wheel", &child->transform());
  // A path given to a transform starts below it and does not name it.
  EXPECT_EQ(parent->transform().Find("child/wheel")->gameObject()->name(), "wheel");
  EXPECT_EQ(parent->transform().Find("child/missing"), nullptr);
  EXPECT_EQ(world.Find("parent/child/wheel")->name(), "wheel");
  EXPECT_EQ(world.Find("child/wheel"), nullptr) << "a path starts at a root object";
}

}  // namespace
}  // namespace engine
