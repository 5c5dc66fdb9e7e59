/*
 * Hands contacts to race cars and checks what follows for speed, place across the road, visibility
 * and the feedback counted in `felt`. Most tests call OnTriggerEnter on a car's collision part
 * with the collider it meets, so the cars need not really touch; one lets physics find the
 * contact. The outcome depends on the box met, the heading of the car meeting it and whether that
 * car is the player's. Effects play out over time, so the tests advance the clock and look before
 * and after a change is due.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/math.h"
#include "engine/tween/tweens.h"
#include "game/race/contact_box.h"
#include "game/race/weapon.h"
#include "tests/game/race/contact_fixture.h"

namespace contact {
namespace {

// How far a contact moved a car across the road: -1 left, +1 right, 0 not at all; a shove
// is always 1.5 to 2.5 units.
int Shoved(float before, float after) {
  // A move outside the range fails the test but still returns its direction.
  const float moved = after - before;
  if (std::fabs(moved) < 0.01f) return 0;
  EXPECT_GE(std::fabs(moved), 1.5f - 1e-4f);
  EXPECT_LE(std::fabs(moved), 2.5f + 1e-4f);
  return moved > 0 ? 1 : -1;
}

struct CarContactCase {
  const char* label;
  bool playerTouches;  // the player's car meets the AI car's box, or the other way round
  const char* box;     // the box of the other car that is met
  int heading;         // the heading of the car that meets it
  int toucherShove, touchedShove;
  float toucherSpeed, touchedSpeed;  // both start at 10 with a target of 10
  bool spark;
  int soft, fullShakes;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const CarContactCase& c, std::ostream* out) { *out << c.label; }

// A side contact shoves the cars apart only if the toucher heads into that side: moving left into
// a right box gives it +1 and the other car -1. A rear contact takes the toucher from 10 to 5 and
// the other from 10 to 15. Full shakes are counted only in the rows where the player does the
// touching.
const CarContactCase kCarContacts[] = {
    {"player runs into the rear", true, "Back", kHeadingStraight, 0, 0, 5, 15, true, 1, 1},
    {"AI runs into the player's rear", false, "Back", kHeadingStraight, 0, 0, 5, 15, true, 0, 0},
    {"player moves left into a right side", true, "Right", kHeadingLeft, 1, -1, 10, 10, true, 1, 1},
    {"player moves right into a left side", true, "Left", kHeadingRight, -1, 1, 10, 10, true, 1, 1},
    {"AI moves left into the player's right side", false, "Right", kHeadingLeft, 1, -1, 10, 10, true, 1, 0},
    {"right side while moving right", true, "Right", kHeadingRight, 0, 0, 10, 10, false, 0, 1},
    {"right side while going straight", true, "Right", kHeadingStraight, 0, 0, 10, 10, false, 0, 1},
    {"left side while moving left", true, "Left", kHeadingLeft, 0, 0, 10, 10, false, 0, 1},
};

struct CarContactTest : ContactTest, ::testing::WithParamInterface<CarContactCase> {};

TEST_P(CarContactTest, ShovesSlowsAndBoostsAsTheBoxSays) {
  const CarContactCase& c = GetParam();
  // At 20 apart the cars are too far away to meet within 0.2 seconds, so the call below is the
  // only contact.
  const Car player = MakePlayer(0, 0), rival = MakeRival(0, 20);
  const Car& toucher = c.playerTouches ? player : rival;
  const Car& touched = c.playerTouches ? rival : player;
  toucher.collision->state = c.heading;
  const float toucherX = toucher.lateral(), touchedX = touched.lateral();

  toucher.collision->OnTriggerEnter(touched.Box(c.box));
  Seconds(0.2f);

  EXPECT_EQ(Shoved(toucherX, toucher.lateral()), c.toucherShove);
  EXPECT_EQ(Shoved(touchedX, touched.lateral()), c.touchedShove);
  EXPECT_FLOAT_EQ(toucher.follower->speed, c.toucherSpeed);
  EXPECT_FLOAT_EQ(touched.follower->speed, c.touchedSpeed);
  EXPECT_EQ(touched.Spark(c.box)->isPlaying(), c.spark);
  EXPECT_EQ(felt->soft, c.soft);
  EXPECT_EQ(felt->fullShakes, c.fullShakes);
}

INSTANTIATE_TEST_SUITE_P(Contacts, CarContactTest, ::testing::ValuesIn(kCarContacts),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so other
                           // characters become underscores; labels must still differ after that.
                           std::string name = info.param.label;
                           for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                           return name;
                         });

using CarShoveTest = ContactTest;

// The second contact comes two frames into the first shove. Moving on past `midway` shows that the
// shove was not cut short, and as two shoves would add up to at least 3, the 2.5 limit in Shoved
// shows there was only one.
TEST_F(CarShoveTest, ASecondSideContactDuringAShoveChangesNothing) {
  const Car player = MakePlayer(0, 0), rival = MakeRival(0, 20);
  player.collision->state = kHeadingLeft;
  player.collision->OnTriggerEnter(rival.Box("Right"));
  Frames(2);
  const float midway = player.lateral();
  player.collision->OnTriggerEnter(rival.Box("Right"));
  EXPECT_FALSE(rival.driver->isMove) << "the AI car takes no sideways steps while it is shoved";
  Seconds(0.2f);
  EXPECT_GT(player.lateral(), midway);
  EXPECT_EQ(Shoved(0, player.lateral()), 1) << "one shove, not two";
  EXPECT_EQ(felt->soft, 1);
  EXPECT_TRUE(rival.driver->isMove);
}

// The halving repeats with each call, 10 to 5 to 2.5 to 1.25, while the car in front stays at 15
// instead of gaining again.
TEST_F(CarShoveTest, StayingInARearBoxHalvesTheSpeedEveryStepWithoutSparkOrShake) {
  const Car player = MakePlayer(0, 0), rival = MakeRival(0, 20);
  for (int step = 0; step < 3; ++step) player.collision->OnTriggerStay(rival.Box("Back"));
  EXPECT_FLOAT_EQ(player.follower->speed, 10.0f / 8);
  EXPECT_FLOAT_EQ(rival.follower->speed, 15);
  EXPECT_FALSE(rival.Spark("Back")->isPlaying());
  EXPECT_EQ(felt->fullShakes, 0);
}

// The cars start 1.25 apart and head for each other. The smallest shove, 1.5, would take them from
// 0 and 1.25 to -1.5 and 2.75, so the bounds leave some slack.
TEST_F(CarShoveTest, CarsSideBySideShoveEachOtherApartThroughTheirBoxes) {
  const Car player = MakePlayer(0, 0), rival = MakeRival(1.25f, 0);
  player.collision->state = kHeadingRight;
  rival.collision->state = kHeadingLeft;
  Seconds(0.3f);
  EXPECT_LT(player.lateral(), -1.0f);
  EXPECT_GT(rival.lateral(), 2.5f);
}

// Heading left into another car's right box would cause a shove, so the player stays put only
// because the box is its own.
TEST_F(CarShoveTest, ACarNeverBumpsIntoItsOwnBoxes) {
  const Car player = MakePlayer(0, 0);
  player.collision->state = kHeadingLeft;
  player.collision->OnTriggerEnter(player.model->gameObject()->GetComponent<engine::Collider>());
  player.collision->OnTriggerEnter(player.Box("Right"));
  Seconds(0.2f);
  EXPECT_FLOAT_EQ(player.lateral(), 0);
  EXPECT_EQ(felt->fullShakes, 0);
}

using ObstacleTest = ContactTest;

// The checks sit 0.05 seconds either side of each change, counted from the contact: hidden at
// 0.95, back at 1.05, untouchable at 2.95, touchable at 3.05.
TEST_F(ObstacleTest, TheCarVanishesForOneSecondAndCannotBeTouchedForThree) {
  const Car rival = MakeRival(0, 0);
  engine::Collider* obstacle = Thing("Barrel", "Obstacle");
  rival.collision->OnTriggerEnter(obstacle);
  EXPECT_FALSE(rival.carrier->gameObject()->activeSelf());
  EXPECT_TRUE(rival.paused());
  EXPECT_TRUE(rival.driver->isInvincibilityState);
  Seconds(0.95f);
  EXPECT_FALSE(rival.carrier->gameObject()->activeSelf());
  Seconds(0.1f);
  EXPECT_TRUE(rival.carrier->gameObject()->activeSelf());
  EXPECT_FALSE(rival.paused());
  EXPECT_FALSE(rival.touchable()) << "the boxes were switched off before the car was hidden";
  Seconds(1.9f);
  EXPECT_FALSE(rival.touchable());
  Seconds(0.1f);
  EXPECT_TRUE(rival.touchable());
  EXPECT_FALSE(rival.driver->isInvincibilityState);
}

// At 1.05 seconds the car is visible but still inside its 3 untouchable seconds. The obstacle now
// arrives through the Left box's own handler instead of the collision part's.
TEST_F(ObstacleTest, TheCarThatComesBackOnTheObstacleDoesNotVanishAgain) {
  const Car player = MakePlayer(0, 0);
  engine::Collider* obstacle = Thing("Barrel", "Obstacle");
  player.collision->OnTriggerEnter(obstacle);
  EXPECT_TRUE(player.controller->isPause);
  Seconds(1.05f);
  ASSERT_TRUE(player.carrier->gameObject()->activeSelf());
  player.collision->transform().Find("Left")->gameObject()->GetComponent<ContactBox>()->OnTriggerEnter(obstacle);
  EXPECT_TRUE(player.carrier->gameObject()->activeSelf());
  EXPECT_FALSE(player.paused());
  EXPECT_FALSE(player.controller->isPause);
}

using RocketHitTest = ContactTest;

// The carrier has a rigid body only for the throw and is put back at exactly its old offset of 1.
// The boxes stay off longer than the pause: still off at 2.05 seconds, on again by 4.05.
TEST_F(RocketHitTest, AnAiCarIsKnockedOverAndPutBackAfterTwoSeconds) {
  const Car rival = MakeRival(1, 0);
  engine::Collider* rocket = Thing("Rocket", nullptr, "Rocket");
  rocket->gameObject()->AddComponent<Weapon>();
  rival.collision->OnTriggerEnter(rocket);

  EXPECT_FALSE(rocket->gameObject()->activeSelf());
  EXPECT_TRUE(rival.paused());
  EXPECT_FALSE(rival.driver->enabled());
  EXPECT_FALSE(rival.touchable());
  EXPECT_NE(rival.carrier->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(felt->heavy, 1);
  EXPECT_EQ(felt->fullShakes, 1);
  Seconds(1.0f);
  EXPECT_GT(rival.carrier->localPosition().z, 10.0f) << "the push throws the car along the road";
  Seconds(1.05f);
  EXPECT_EQ(rival.carrier->localPosition(), engine::Vector3(1, 0, 0));
  EXPECT_EQ(rival.carrier->localRotation(), engine::kIdentityRotation);
  EXPECT_TRUE(rival.driver->enabled());
  EXPECT_FALSE(rival.paused());
  EXPECT_EQ(rival.carrier->gameObject()->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_FALSE(rival.touchable());
  Seconds(2.0f);
  EXPECT_TRUE(rival.touchable());
}

TEST_F(RocketHitTest, ThePlayersCarIgnoresRockets) {
  const Car player = MakePlayer(0, 0);
  engine::Collider* rocket = Thing("Rocket", nullptr, "Rocket");
  player.collision->OnTriggerEnter(rocket);
  EXPECT_TRUE(rocket->gameObject()->activeSelf());
  EXPECT_FALSE(player.paused());
  EXPECT_EQ(felt->heavy, 0);
}

using DipTest = ContactTest;

// With the body down at -0.3, a wheel keeps its world height of 0.3 only if its local height rises
// from 0.3 to about 0.6. By 0.45 seconds both are back where they began.
TEST_F(DipTest, ThePlayersBodySinksWhileItsWheelsStayOnTheRoad) {
  const Car player = MakePlayer(0, 0);
  engine::Collider* marker = Thing("Dip", nullptr, "FallGround");
  player.collision->OnTriggerEnter(marker);
  EXPECT_FALSE(marker->gameObject()->activeSelf()) << "a dip marker is used once";
  EXPECT_EQ(felt->heavy, 1);
  EXPECT_EQ(felt->verticalShakes, 1);
  Seconds(0.2f);
  EXPECT_NEAR(player.body->localPosition().y, -0.3f, 0.02f);
  EXPECT_NEAR(player.body->GetChild(0)->position().y, 0.3f, 0.03f);
  Seconds(0.25f);
  EXPECT_FLOAT_EQ(player.body->localPosition().y, 0);
  EXPECT_FLOAT_EQ(player.body->GetChild(0)->localPosition().y, 0.3f);
}

// The marker must stay active, or a rival passing first would use up the dip meant for the player.
TEST_F(DipTest, AiCarsDriveOverDipMarkers) {
  const Car rival = MakeRival(0, 0);
  engine::Collider* marker = Thing("Dip", nullptr, "FallGround");
  rival.collision->OnTriggerEnter(marker);
  EXPECT_TRUE(marker->gameObject()->activeSelf());
  EXPECT_EQ(felt->heavy, 0);
}

}  // namespace
}  // namespace contact
