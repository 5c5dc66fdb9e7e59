// Where a wall breaks off, nothing holds a car on the road: the player's car steered over the
// open edge falls and the race is lost 1.5 s after it left the road; a rival shoved over it
// falls and comes back at the road's edge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/race/ai_car.h"
#include "game/race/car_collision.h"
#include "game/race/path_follower.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

struct GapCase {
  const char* scene;
  float into;  // distance the player's follower counts to a place a little into the gap
  float side;  // where the open edge is, as the driver sees it: -1 on the left, +1 on the right
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const GapCase& c, std::ostream* out) {
  *out << c.scene << (c.side < 0 ? ", open on the left" : ", open on the right");
}

class WallGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(WallGap, ThePlayersCarSteeredOverTheOpenEdgeFallsAndTheRaceIsLost) {
  const GapCase& gap = GetParam();
  RaceWorld race;
  race.OpenClearRace(gap.scene);
  ASSERT_TRUE(race.RunCountdown());
  PathFollower* follower = race.playerFollower();
  follower->distanceTravelled_clone = gap.into;
  race.HurryPlayer(6.0f);

  glm::vec2 finger{0.5f * kScreenWidth, 0.3f * kScreenHeight};
  race.input().PushTouchDown(0, finger);
  race.Frames(1);
  ASSERT_TRUE(race.FramesUntil([&] {
    finger.x += 20.0f * gap.side;
    race.input().PushTouchMove(0, finger);
    return follower->pause;
  }, 90)) << "no wall holds the car, and past the kerb it leaves the road";
  const long long left = race.world.time().frameCount;
  EXPECT_GT(race.player()->horizontalAni->localPosition().x * gap.side, 5.25f) << "beyond the asphalt";

  ASSERT_TRUE(race.FramesUntil([&] { return race.Count(Korvane::MessageType::GameLose) > 0; }, 3 * 60));
  EXPECT_NEAR(static_cast<double>(*race.FirstFrameSinceLoad(Korvane::MessageType::GameLose) - left), 90.0, 2.0)
      << "1.5 s after the car left the road";
  race.Frames(2);
  EXPECT_NE(engine::GameObject::Find("Canvas/LosePanel"), nullptr);
}

TEST_P(WallGap, ARivalShovedOverTheOpenEdgeFallsAndComesBackAtTheRoadsEdge) {
  const GapCase& gap = GetParam();
  RaceWorld race;
  race.OpenClearRace(gap.scene);
  ASSERT_TRUE(race.RunCountdown());
  auto* rival = engine::GameObject::Find("Game_Part/AiCars/Rival1/Car")->GetComponent<AICar>();
  rival->pathFollower->distanceTravelled_clone = gap.into;
  race.Frames(1);
  // Where a shove would leave it, over the water: rivals' sides are the driver's, both ways round.
  engine::Transform* carrier = rival->carHorizontal.get();
  carrier->SetLocalPosition({gap.side * 8.0f, 0.0f, 0.0f});

  ASSERT_TRUE(race.FramesUntil([&] { return rival->pathFollower->pause; }, 30)) << "it left the road";
  ASSERT_TRUE(race.FramesUntil([&] { return !rival->pathFollower->pause; }, 60)) << "and came back";
  EXPECT_FLOAT_EQ(carrier->localPosition().x, gap.side * std::abs(rival->carCollision->resetX));
  EXPECT_LT(std::abs(carrier->localPosition().x), 5.25f) << "on the road";
}

INSTANTIATE_TEST_SUITE_P(Tracks, WallGap,
                         ::testing::Values(GapCase{"Level1", 274.0f, -1.0f}, GapCase{"Level2", 494.0f, -1.0f},
                                           GapCase{"Level3", 900.0f - 162.0f, -1.0f}),
                         [](const ::testing::TestParamInfo<GapCase>& info) { return std::string(info.param.scene); });

}  // namespace
}  // namespace scenes::testing
