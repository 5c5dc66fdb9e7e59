// Side contact between the player's car and a rival in real race scenes, both ways round the
// loop: a rival that steps into the player's car is shoved off it, and the player's car the
// other way, so the two end apart.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/race/ai_car.h"
#include "game/race/car_collision.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

struct ContactCase {
  const char* scene;
  float side;  // where the rival is, as the player sees it: -1 on its left, +1 on its right
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const ContactCase& c, std::ostream* out) {
  *out << c.scene << (c.side < 0 ? ", rival on the left" : ", rival on the right");
}

class SideContact : public ::testing::TestWithParam<ContactCase> {};

TEST_P(SideContact, ARivalSteppingIntoThePlayersCarShovesThemApart) {
  const ContactCase& contact = GetParam();
  RaceWorld race;
  race.Open(contact.scene);
  race.ClearTheRoad();
  ASSERT_TRUE(race.RunCountdown());
  engine::Transform* mine = race.player()->horizontalAni.get();
  auto* rival = engine::GameObject::Find("Game_Part/AiCars/Rival1/Car")->GetComponent<AICar>();
  engine::Transform* theirs = rival->carHorizontal.get();
  // Level with the player's car, side box against side box, and heading into it.
  rival->pathFollower->distanceTravelled_clone = race.playerFollower()->distanceTravelled_clone;
  rival->isInvincibilityState = true;  // makes no lane decisions of its own
  race.Frames(1);
  const engine::Vector3 beside = mine->position() + mine->right() * (2.0f * contact.side);
  theirs->SetLocalPosition({theirs->parent()->InverseTransformPoint(beside).x, 0.0f, 0.0f});
  const float towardsPlayer = glm::dot(-contact.side * mine->right(), theirs->right());
  rival->carCollision->state = towardsPlayer > 0.0f ? 1 : 0;

  race.Frames(30);
  const float apart = glm::dot(theirs->position() - mine->position(), mine->right()) * contact.side;
  EXPECT_GT(apart, 2.0f + 3.0f) << "each car shoved at least 1.5 units away from the other";
}

INSTANTIATE_TEST_SUITE_P(BothWaysRound, SideContact,
                         ::testing::Values(ContactCase{"Level1", -1.0f}, ContactCase{"Level1", 1.0f},
                                           ContactCase{"Level3", -1.0f}, ContactCase{"Level3", 1.0f}),
                         [](const ::testing::TestParamInfo<ContactCase>& info) {
                           return std::string(info.param.scene) + (info.param.side > 0.0f ? "Right" : "Left");
                         });

}  // namespace
}  // namespace scenes::testing
