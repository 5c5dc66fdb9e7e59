/*
 * Drives rockets through a simulated race and checks which rival each one locks, when it climbs
 * and homes, and how it comes back to rest. The fixture builds the player's car and its rivals,
 * lists the rivals with the pace control and sets every travelled distance by hand, so the choice
 * of target rests on numbers the test picks. A lock shows as isLock on a rival's follower, and the
 * start of homing shows as a PropUse message counted in uses. Tests make the race first, then the
 * rocket, switch it on, step the world and only then read these.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/math/math.h"
#include "game/race/weapon.h"
#include "tests/game/race/contact_fixture.h"

namespace contact {
namespace {

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

// The player's car with rockets resting on it, and AI cars registered with its pace control.
struct WeaponTest : ContactTest {
  void SetUp() override {
    ContactTest::SetUp();
    heard.Add(MessageType::PropUse, EventListenerDelegate(this, &WeaponTest::CountUse));
  }
  void CountUse(Korvane::Message&) { ++uses; }

  void MakeRace(int rivalCount) {
    player = MakePlayer(0, 0);
    pace = player.root->GetComponent<SpeedController>();
    for (int i = 0; i < rivalCount; ++i) {
      rivals.push_back(MakeRival(0, 10.0f + 10.0f * i));
      // The order of this list matters for ties: of equal distances the earlier car is expected to
      // win.
      pace->aiCarPathFollow.emplace_back(rivals.back().follower);
    }
  }

  // A rocket hidden on the player's car, as the scenes place it, with its trail, explosion
  // and contact shape.
  Weapon* MakeRocket() {
    engine::GameObject* rest = Child(player.carrier->gameObject(), "RocketPoint", {0.5f, 1, 0});
    engine::GameObject* rocket = Child(rest, "Rocket");
    rocket->SetTag("Rocket");
    // Hidden until a test activates it, which is what starts the rocket.
    rocket->SetActive(false);
    // Does not play by itself, so a playing trail proves that the rocket started it.
    Child(Child(rocket, "Obj"), "Trail")->AddComponent<engine::ParticleSystem>()->playOnAwake = false;
    auto* shape = rocket->AddComponent<engine::CapsuleCollider>();
    shape->isTrigger = true;
    shape->height = 4;
    shape->SetEnabled(false);
    auto* weapon = rocket->AddComponent<Weapon>();
    weapon->collider = shape;
    // A sibling of the rocket under the rest point, not its child, so the explosion can play on
    // after the rocket is hidden.
    auto* explosion = Child(rest, "Explosion")->AddComponent<engine::ParticleSystem>();
    explosion->playOnAwake = false;
    weapon->rocketEffect = explosion;
    return weapon;
  }

  // Fills the rivals in the order they were made. MakeRace must have run, and there may be no more
  // values than rivals, as the index is not checked.
  void Distances(float playerDistance, std::initializer_list<float> rivalDistances) {
    player.follower->distanceTravelled = playerDistance;
    size_t i = 0;
    for (float d : rivalDistances) rivals[i++].follower->distanceTravelled = d;
  }

  // The rival the rocket locked, or -1.
  int Target() const {
    // Stops at the first lock, so with two locked rivals only the lower index shows; the test with
    // two rockets reads isLock itself.
    for (size_t i = 0; i < rivals.size(); ++i)
      if (rivals[i].follower->isLock) return static_cast<int>(i);
    return -1;
  }

  Car player;
  SpeedController* pace = nullptr;
  std::vector<Car> rivals;
  int uses = 0;
};

struct TargetCase {
  const char* label;
  bool reverse;
  float player;
  std::vector<float> rivals;
  int lockedBefore;  // a rival another rocket has locked, or -1
  int expected;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.label; }

// In the first row the player is at 50 and all three rivals are ahead, so 90 at index 1 wins. In a
// reverse race the distances fall below zero but the larger number is still ahead: from -80, both
// -60 and -30 are ahead, -90 is behind, and -30 at index 1 wins.
const TargetCase kTargets[] = {
    {"the furthest ahead, not the nearest", false, 50, {60, 90, 70}, -1, 1},
    {"level with the player counts", false, 50, {50, 20, 30}, -1, 0},
    {"cars behind are never chosen", false, 50, {40, 20, 30}, -1, -1},
    {"cars that have not moved are never chosen", false, 0, {0, 0, 0}, -1, -1},
    {"equal distances keep the first", false, 10, {30, 30, 5}, -1, 0},
    {"a locked car is left to its rocket", false, 10, {30, 20, 5}, 0, 1},
    {"reverse race: distances below zero count", true, -80, {-60, -30, -90}, -1, 1},
    {"reverse race: still on the grid", true, 0, {0, 0, 0}, -1, -1},
    {"reverse race: behind is never chosen", true, -30, {-60, -40, -90}, -1, -1},
};

struct TargetTest : WeaponTest, ::testing::WithParamInterface<TargetCase> {};

TEST_P(TargetTest, PicksTheCarFurthestAlongAmongThoseLevelOrAhead) {
  const TargetCase& c = GetParam();
  MakeRace(3);
  for (Car& rival : rivals) rival.follower->isReverse = c.reverse;
  player.follower->isReverse = c.reverse;
  player.follower->distanceTravelled = c.player;
  for (size_t i = 0; i < rivals.size(); ++i) rivals[i].follower->distanceTravelled = c.rivals[i];
  Weapon* weapon = MakeRocket();
  weapon->gameObject()->SetActive(true);
  Frames(1);  // the rocket finds the player's pace control on start
  if (c.lockedBefore >= 0) rivals[static_cast<size_t>(c.lockedBefore)].follower->isLock = true;
  // Called directly, so a case need not sit through the wait of an armed rocket. With rival 0
  // locked at 30 and the player at 10, the car at 20 is the best one left.
  weapon->FindForwardCar();
  if (c.lockedBefore >= 0) rivals[static_cast<size_t>(c.lockedBefore)].follower->isLock = false;  // only the new lock counts
  EXPECT_EQ(Target(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Targets, TargetTest, ::testing::ValuesIn(kTargets), [](const auto& info) {
  std::string name = info.param.label;
  // Test names may hold only letters, digits and underscores, so "reverse race: still on the grid"
  // becomes "reverse_race__still_on_the_grid". Labels must stay distinct after this change. The
  // cast is needed because isalnum is undefined for negative values.
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
});

TEST_F(WeaponTest, AnArmedRocketWaitsClimbsHomesAndKnocksTheTargetOver) {
  MakeRace(1);
  Distances(50, {60});
  Weapon* weapon = MakeRocket();
  engine::Transform& rocket = weapon->transform();
  // Kept from before the launch, because the rocket changes parent in flight and must return to
  // this one.
  engine::Transform* rest = rocket.parent();
  weapon->gameObject()->SetActive(true);
  // Time since activation at the checks below: 1.9 s waiting, 2.1 s locked, 2.5 s climbing, 2.8 s
  // homing, 4.8 s after the hit and 7.9 s with the explosion back at rest.
  Seconds(1.9f);
  EXPECT_EQ(Target(), -1) << "an armed rocket first waits its cd of 2 s";
  Seconds(0.2f);
  EXPECT_EQ(Target(), 0);
  EXPECT_TRUE(weapon->transform().Find("Obj/Trail")->gameObject()->GetComponent<engine::ParticleSystem>()->isPlaying());
  Seconds(0.4f);
  EXPECT_EQ(uses, 0) << "still climbing";
  Seconds(0.3f);
  EXPECT_EQ(uses, 1) << "homing starts luping seconds after the climb";
  EXPECT_EQ(rocket.parent(), player.root->transform().parent()) << "the rocket flies on its own";
  Seconds(2.0f);
  EXPECT_EQ(uses, 1);
  EXPECT_FALSE(weapon->gameObject()->activeSelf()) << "the target's handler hid the rocket";
  EXPECT_EQ(rocket.parent(), rest);
  EXPECT_EQ(rocket.localPosition(), engine::Vector3(0.0f));
  EXPECT_EQ(Target(), -1) << "the target's lock is free again";
  EXPECT_TRUE(rivals[0].paused());
  EXPECT_FALSE(rivals[0].driver->enabled());
  engine::ParticleSystem* explosion = weapon->rocketEffect.get();
  EXPECT_TRUE(explosion->isPlaying());
  EXPECT_NE(explosion->transform().parent(), rest) << "the explosion stays where the rocket hit";
  Seconds(3.1f);
  EXPECT_FALSE(explosion->isPlaying());
  EXPECT_EQ(explosion->transform().parent(), rest);
}

TEST_F(WeaponTest, WithNoCarAheadTheRocketKeepsSearchingAndLaunchesOnceOneIs) {
  MakeRace(1);
  Distances(50, {40});
  Weapon* weapon = MakeRocket();
  weapon->gameObject()->SetActive(true);
  Seconds(3);
  EXPECT_EQ(Target(), -1);
  Distances(50, {55});
  // The 2 s wait ended long ago, so a single frame is enough for the search to notice the car at
  // 55.
  Frames(1);
  EXPECT_EQ(Target(), 0);
}

TEST_F(WeaponTest, TwoRocketsPickTwoCarsAndASecondWaitsForAFreeOne) {
  MakeRace(2);
  Distances(50, {60, 40});
  Weapon* first = MakeRocket();
  Weapon* second = MakeRocket();
  first->gameObject()->SetActive(true);
  second->gameObject()->SetActive(true);
  // Both waits are over, but only the car at 60 is ahead of 50. One rocket has it, and the other
  // finds no target until the second car moves from 40 to 55.
  Seconds(2.2f);
  EXPECT_TRUE(rivals[0].follower->isLock);
  EXPECT_FALSE(rivals[1].follower->isLock);
  Distances(50, {60, 55});
  Frames(1);
  EXPECT_TRUE(rivals[1].follower->isLock);
}

TEST_F(WeaponTest, TheRaceEndFreezesAHomingRocket) {
  MakeRace(1);
  Distances(50, {60});
  Weapon* weapon = MakeRocket();
  weapon->gameObject()->SetActive(true);
  Seconds(2.8f);
  // Makes sure the rocket is homing by now; one still waiting would keep its position and prove
  // nothing.
  ASSERT_EQ(uses, 1);
  Dispatcher::Instance().SendMessage(MessageType::GameLose);
  const engine::Vector3 frozen = weapon->transform().position();
  Seconds(1);
  EXPECT_EQ(weapon->transform().position(), frozen);
}

TEST_F(WeaponTest, ARocketWhoseTargetIsGoneGoesBackToRest) {
  MakeRace(1);
  Distances(50, {60});
  Weapon* weapon = MakeRocket();
  engine::Transform* rest = weapon->transform().parent();
  weapon->gameObject()->SetActive(true);
  // Late enough for the lock and too early for homing, so the target disappears during the climb.
  Seconds(2.3f);
  engine::Destroy(rivals[0].root);
  Seconds(1);
  EXPECT_FALSE(weapon->gameObject()->activeSelf());
  EXPECT_EQ(weapon->transform().parent(), rest);
}

}  // namespace
}  // namespace contact
