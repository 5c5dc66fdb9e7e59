// Scenery on layer 12 in a real race: the race camera hides an arch over the road while it
// stands between the camera and the player's car, and shows it again once it no longer does.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/physics.h"
#include "game/feedback/camera_find_player_script.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

std::vector<engine::GameObject*> Arches() {
  std::vector<engine::GameObject*> arches;
  for (engine::Transform* child : engine::GameObject::Find("Track")->transform().children())
    if (child->gameObject()->name() == "Arch") arches.push_back(child->gameObject());
  return arches;
}

bool Shown(const engine::GameObject* arch) {
  for (const engine::Transform* part : arch->transform().children())
    if (!part->gameObject()->activeSelf()) return false;
  return true;
}

// Whether the camera's line to the car it follows passes through this arch's collider.
bool Blocks(engine::GameObject* arch) {
  const engine::Vector3 car = engine::GameObject::Find("Cam")->GetComponent<CameraFindPlayerScript>()->m_Player->transform().position();
  const engine::Vector3 eye = engine::GameObject::Find("Cam/Ani/Main Camera")->transform().position();
  std::vector<engine::RaycastInfo> hits;
  engine::Physics::RaycastAll(car, glm::normalize(eye - car), hits, glm::length(eye - car));
  for (const engine::RaycastInfo& hit : hits)
    if (hit.collider->gameObject() == arch) return true;
  return false;
}

class Occluders : public ::testing::TestWithParam<const char*> {};

TEST_P(Occluders, AnArchIsHiddenWhileItBlocksTheViewOfThePlayersCarAndShownAgainAfterwards) {
  RaceWorld race;
  race.OpenClearRace(GetParam());
  const std::vector<engine::GameObject*> arches = Arches();
  ASSERT_FALSE(arches.empty());
  for (engine::GameObject* arch : arches) {
    EXPECT_EQ(arch->layer(), 12);
    EXPECT_NE(arch->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_EQ(arch->transform().childCount(), 2);
  }
  ASSERT_TRUE(race.RunCountdown());
  race.HurryPlayer(30.0f);

  engine::GameObject* hidden = nullptr;
  ASSERT_TRUE(race.FramesUntil([&] {
    for (engine::GameObject* arch : arches)
      if (!Shown(arch)) hidden = arch;
    return hidden != nullptr;
  }, 60 * 60)) << "the player's car passed every arch and none was hidden";
  EXPECT_TRUE(hidden->activeSelf()) << "the collider stays, so the line keeps finding it";
  EXPECT_TRUE(Blocks(hidden)) << "hidden only while it stands in the way";
  EXPECT_TRUE(race.FramesUntil([&] { return Shown(hidden); }, 120)) << "shown again once the car is past";
  EXPECT_FALSE(Blocks(hidden));
}

INSTANTIATE_TEST_SUITE_P(Races, Occluders, ::testing::Values("Level1", "Level3"));

}  // namespace
}  // namespace scenes::testing
