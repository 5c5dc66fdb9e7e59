#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "tests/game/race/contact_fixture.h"

namespace contact {
namespace {

bool SameRotation(const engine::Quaternion& a, const engine::Quaternion& b) {
  return std::fabs(glm::dot(a, b)) > 0.9999f;
}

struct FallCase {
  const char* label;
  float x, z;     // where the car's carrier stands
  bool falls;
  float tiltZ;    // the model's roll once the fall has run, degrees
  float resetX;   // where an AI car comes back across the road
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const FallCase& c, std::ostream* out) { *out << c.label; }

// The road spans x = -5 to 5; the side probes sit 0.65 either side of the car's centre.
const FallCase kFalls[] = {
    {"centre on the road", 4.5f, 0, false, 0, 0},
    {"hanging over the right edge", 5.3f, 0, true, -90, 3},
    {"hanging over the left edge", -5.3f, 0, true, 90, -3},
    {"clear of the road", 20, 0, true, 0, 3},
    {"over nothing at the centre line", 0, 200, true, 0, 0},
    {"over the slot with road on both sides", 0, kSlotZ, false, 0, 0},
};

std::string Label(const ::testing::TestParamInfo<FallCase>& info) {
  std::string name = info.param.label;
  // Test names may hold only letters, digits and underscores, so "centre on the road" becomes
  // "centre_on_the_road". The cast is needed because isalnum is undefined for negative char
  // values.
  for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

struct AiFallTest : ContactTest, ::testing::WithParamInterface<FallCase> {};

TEST_P(AiFallTest, AFallenAiCarComesBackAtTheRoadEdge) {
  const FallCase& c = GetParam();
  const Car rival = MakeRival(c.x, c.z);
  rival.collision->OutLoadAction();
  EXPECT_EQ(rival.paused(), c.falls);
  EXPECT_EQ(!rival.touchable(), c.falls);
  if (!c.falls) return;
  // The AI car is still down after 29 frames and back after 31, so these two waits bracket the
  // moment of its return.
  Frames(29);
  EXPECT_LT(rival.carrier->localPosition().y, -15.0f);
  EXPECT_TRUE(SameRotation(rival.model->localRotation(), engine::Euler(0, 0, c.tiltZ)));
  rival.collision->OutLoadAction();  // a fall under way is not started again
  Frames(2);
  EXPECT_EQ(rival.carrier->localPosition(), engine::Vector3(c.resetX, 0, 0));
  EXPECT_EQ(rival.model->localRotation(), engine::kIdentityRotation);
  EXPECT_FALSE(rival.paused());
  EXPECT_TRUE(rival.touchable());
  EXPECT_EQ(losses, 0);
}

INSTANTIATE_TEST_SUITE_P(Probes, AiFallTest, ::testing::ValuesIn(kFalls), Label);

struct PlayerFallTest : ContactTest, ::testing::WithParamInterface<FallCase> {};

TEST_P(PlayerFallTest, ThePlayersFallLosesTheRaceOneAndAHalfSecondsAfterItLeftTheRoad) {
  const FallCase& c = GetParam();
  const Car player = MakePlayer(c.x, c.z);
  player.collision->OnUpdate();
  EXPECT_EQ(player.controller->isPause, c.falls);
  // The loss is due at 1.5 seconds; the checks at 1.45 and 1.55 seconds hold it between them.
  Seconds(1.45f);
  EXPECT_EQ(losses, 0);
  Seconds(0.1f);
  EXPECT_EQ(losses, c.falls ? 1 : 0);
  EXPECT_EQ(player.paused(), c.falls) << "the lost car stays where it fell";
  EXPECT_EQ(!player.touchable(), c.falls);
  if (c.falls) {
    EXPECT_TRUE(SameRotation(player.model->localRotation(), engine::Euler(0, 0, c.tiltZ)));
  }
  Seconds(3);
  EXPECT_EQ(losses, c.falls ? 1 : 0) << "one loss per fall";
}

INSTANTIATE_TEST_SUITE_P(Probes, PlayerFallTest, ::testing::ValuesIn(kFalls), Label);

using SlotTest = ContactTest;

TEST_F(SlotTest, ACarThatSpannedTheSlotStillFallsWhenItLaterLeavesTheRoad) {
  const Car rival = MakeRival(0, kSlotZ);
  rival.collision->OutLoadAction();
  ASSERT_FALSE(rival.paused());
  // The first probe found road on both sides of the slot and let the car be. This second one must
  // judge the new position afresh.
  rival.carrier->SetLocalPosition({20, 0, 0});
  Frames(1);
  rival.collision->OutLoadAction();
  EXPECT_TRUE(rival.paused());
}

TEST_F(SlotTest, AShoveThatCatchesACarAlreadyFallingDoesNotStrandIt) {
  // A neighbour's contact from the same physics step can still reach a car that just fell.
  const Car rival = MakeRival(20, 0);
  rival.collision->OutLoadAction();
  ASSERT_TRUE(rival.paused());
  rival.collision->LeftCrash();
  Frames(31);
  EXPECT_FALSE(rival.paused());
  EXPECT_EQ(rival.carrier->localPosition(), engine::Vector3(3, 0, 0));
  EXPECT_TRUE(rival.touchable());
}

TEST_F(SlotTest, ACarShovedOffTheRoadFallsAtTheNextCheck) {
  // At 4.5 the player is half a unit inside the edge, so the sideways shove is enough to take its
  // centre off the road.
  const Car player = MakePlayer(4.5f, 0), rival = MakeRival(0, 20);
  player.collision->state = kHeadingLeft;
  player.collision->OnTriggerEnter(rival.Box("Right"));
  Seconds(0.2f);
  player.collision->OnUpdate();
  EXPECT_TRUE(player.paused());
  Seconds(1.55f);
  EXPECT_EQ(losses, 1);
}

}  // namespace
}  // namespace contact
