/*
 * Checks how layer names, layer masks and the world's collision matrix behave, including for
 * numbers outside the valid range. Names live in state shared through Layers, so the fixture
 * resets them after each test. Masks are built from those names, which ties the second test to the
 * first. The matrix belongs to a PhysicsWorld, so the last test builds its own.
 */
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class LayersTest : public ::testing::Test {
 protected:
  // Without this, "Ground" and "Wall" set in one test would still resolve in whichever test runs
  // next.
  void TearDown() override { Layers::ResetNames(); }
};

TEST_F(LayersTest, BuiltInNamesAndLookupBothWays) {
  const struct {
    int layer;
    const char* name;
  } cases[] = {{0, "Default"}, {1, "TransparentFX"}, {2, "Ignore Raycast"}, {4, "Water"}, {5, "UI"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Layers::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(Layers::LayerToName(c.layer), c.name);
  }
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");
  EXPECT_EQ(Layers::NameToLayer("Ground"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers must not match an empty name";
}

TEST_F(LayersTest, ScenesNameLayersAndMasksFollowTheNames) {
  Layers::SetName(8, "Ground");
  Layers::SetName(9, "Wall");
  // 40 is past the last layer, so the name is not stored and its lookup below gives -1.
  Layers::SetName(40, "Nowhere");
  EXPECT_EQ(Layers::NameToLayer("Ground"), 8);
  EXPECT_EQ(Layers::NameToLayer("Nowhere"), -1);
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Wall"}).value, (1u << 8) | (1u << 9));
  // An unknown name adds no bit, so the mask keeps just bit 8.
  EXPECT_EQ(LayerMask::GetMask({"Ground", "Typo"}).value, 1u << 8);
  EXPECT_EQ(LayerMask::GetMask({}).value, 0u);
  EXPECT_TRUE(LayerMask::Everything().Contains(31));
  EXPECT_FALSE(LayerMask::Nothing().Contains(0));
  EXPECT_FALSE(LayerMask::Everything().Contains(32));
}

TEST_F(LayersTest, CollisionMatrixIsSymmetricAndDefaultsToColliding) {
  PhysicsWorld world;
  for (int a = 0; a < Layers::kCount; ++a) {
    for (int b = 0; b < Layers::kCount; ++b) ASSERT_FALSE(world.GetIgnoreLayerCollision(a, b));
  }
  world.IgnoreLayerCollision(3, 7);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(3, 7));
  EXPECT_TRUE(world.GetIgnoreLayerCollision(7, 3));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 3));
  EXPECT_FALSE(world.GetIgnoreLayerCollision(7, 8));
  // Clearing with the layers swapped must undo the call made as (3, 7).
  world.IgnoreLayerCollision(7, 3, false);
  EXPECT_FALSE(world.GetIgnoreLayerCollision(3, 7));
  world.IgnoreLayerCollision(5, 5);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(5, 5));
  world.IgnoreLayerCollision(-1, 40);
  EXPECT_TRUE(world.GetIgnoreLayerCollision(-1, 40)) << "out-of-range layers never collide";
}

}  // namespace
}  // namespace engine
