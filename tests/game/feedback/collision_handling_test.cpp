/*
 * Places boxes of scenery around the line from a camera to its target and checks, after a few
 * frames, which of their children have been switched off. Blocking scenery is hidden through its
 * children while the object with the collider stays active, which is how it can be found again and
 * shown once it moves away. The remaining cases cover what must stay visible: other layers,
 * scenery without children, and a target that gives no line to test.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/platform/standard_systems.h"
#include "game/feedback/collision_handling.h"

namespace {

constexpr float kStepFrame = 0.02f;

// A car at the origin watched by a camera 10 units behind it along -z.
struct OccluderTest : ::testing::Test {
  void SetUp() override {
    engine::InstallStandardSystems(world);
    car = world.CreateGameObject("Car");
    camera = world.CreateGameObject("Camera");
    camera->transform().SetPosition({0, 0, -10});
    hiding = camera->AddComponent<CollisionHandling>();
    hiding->Transforms = &car->transform();
  }

  // A one-unit box of scenery at `z` on the line, on `layer`, with `parts` seen children.
  engine::GameObject* Scenery(float z, int layer, int parts) {
    engine::GameObject* scenery = world.CreateGameObject("Scenery");
    scenery->SetLayer(layer);
    scenery->transform().SetPosition({0, 0, z});
    scenery->AddComponent<engine::BoxCollider>();
    for (int i = 0; i < parts; ++i) world.CreateGameObject("Part", &scenery->transform());
    return scenery;
  }
  // Reads the child's own flag, so the result does not depend on the state of its parent. The
  // index must be below the number of parts given to Scenery.
  static bool PartShown(engine::GameObject* scenery, int part) {
    return scenery->transform().GetChild(static_cast<size_t>(part))->gameObject()->activeSelf();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStepFrame);
  }

  engine::World world;
  engine::GameObject* car = nullptr;
  engine::GameObject* camera = nullptr;
  CollisionHandling* hiding = nullptr;
};

TEST_F(OccluderTest, SceneryOnTheLineIsHiddenWhileItBlocksAndShownOnceItStopsBlocking) {
  engine::GameObject* wall = Scenery(-5, CollisionHandling::kOccluderLayer, 2);
  engine::GameObject* aside = Scenery(-5, CollisionHandling::kOccluderLayer, 1);
  // Moved before the first frame runs, so it never blocks. Its half width of 0.5 leaves it well
  // clear of the line at x = 6.
  aside->transform().SetPosition({6, 0, -5});
  Frames(3);
  EXPECT_FALSE(PartShown(wall, 0));
  EXPECT_FALSE(PartShown(wall, 1));
  EXPECT_TRUE(wall->activeSelf()) << "the collider object stays active to be found again";
  EXPECT_TRUE(PartShown(aside, 0));
  wall->transform().SetPosition({6, 0, 3});
  Frames(2);
  EXPECT_TRUE(PartShown(wall, 0));
  EXPECT_TRUE(PartShown(wall, 1));
}

// Both boxes lie on the line between -10 and 0, so only the layer of the one and the missing
// children of the other can keep them shown.
TEST_F(OccluderTest, OnlyLayerTwelveSceneryWithChildrenIsEverHidden) {
  engine::GameObject* otherLayer = Scenery(-3, 0, 2);
  engine::GameObject* bare = Scenery(-6, CollisionHandling::kOccluderLayer, 0);
  Frames(3);
  EXPECT_TRUE(PartShown(otherLayer, 0));
  EXPECT_TRUE(PartShown(otherLayer, 1));
  EXPECT_TRUE(bare->activeSelf());
}

TEST_F(OccluderTest, NothingIsHiddenWhenTheTargetSitsOnTheCameraOrIsUnset) {
  // This box encloses the camera. With the car at the same point the line has no length and no
  // direction, and even scenery right there must stay shown.
  engine::GameObject* wall = Scenery(-10, CollisionHandling::kOccluderLayer, 1);
  car->transform().SetPosition({0, 0, -10});
  Frames(3);
  EXPECT_TRUE(PartShown(wall, 0));
  // The car goes back to the origin first, so that the line would exist again and the unset target
  // is the one reason left for hiding nothing.
  car->transform().SetPosition({0, 0, 0});
  hiding->Transforms.reset();
  Frames(3);
  EXPECT_TRUE(PartShown(wall, 0));
}

}  // namespace
