/*
 * Checks that handles to objects and components turn empty once their target is gone, which
 * happens at the end of a frame and not at the call to Destroy.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"

namespace engine {
namespace {

// Overrides no hooks; it only gives a component handle something to point at.
struct Marker : Behaviour<Marker> {};

TEST(Handles, ReadEmptyOnceTheTargetIsDestroyedAndNeverResurrectOnSlotReuse) {
  World world;
  GameObject* first = world.CreateGameObject("first");
  Handle<GameObject> object(first);
  Handle<Marker> marker(first->AddComponent<Marker>());
  ASSERT_TRUE(object);
  ASSERT_TRUE(marker);

  world.Destroy(first);
  EXPECT_TRUE(object) << "destroy waits for the end of the frame";
  world.Frame(1.0f / 60);
  EXPECT_FALSE(object);
  EXPECT_FALSE(marker);

  // The freed slot is reused by the next object; the old handle must not see it.
  GameObject* second = world.CreateGameObject("second");
  EXPECT_FALSE(object);
  // Handles compare by more than their slot, so a reused slot does not make them equal.
  EXPECT_NE(Handle<GameObject>(second), object);
}

TEST(Handles, DestroyingAComponentLeavesItsObject) {
  World world;
  GameObject* object = world.CreateGameObject();
  Handle<Marker> marker(object->AddComponent<Marker>());
  world.Destroy(marker.get());
  world.Frame(1.0f / 60);
  EXPECT_FALSE(marker);
  // The component is gone from its object too, while the object itself lives on.
  EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
  EXPECT_TRUE(Handle<GameObject>(object));
}

}  // namespace
}  // namespace engine
