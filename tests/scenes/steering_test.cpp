// The player's car in a real race scene: a one-finger drag moves it across the road, and
// the walls at the road's edges stop it.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

struct DragCase {
  const char* scene;
  float roadHalfWidth;  // half the scene's road width
  float direction;      // +1 drags to the right, -1 to the left
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const DragCase& c, std::ostream* out) {
  *out << c.scene << (c.direction > 0 ? ", dragged right" : ", dragged left");
}

class Steering : public ::testing::TestWithParam<DragCase> {
 protected:
  // The lateral carrier's offset across the road.
  static float Lateral(const RaceWorld& race) { return race.player()->horizontalAni->localPosition().x; }
};

TEST_P(Steering, ADragMovesTheCarSidewaysUntilTheWallHoldsIt) {
  const DragCase& drag = GetParam();
  RaceWorld race;
  race.OpenClearRace(drag.scene);
  ASSERT_TRUE(race.RunCountdown());
  const float start = Lateral(race);

  race.Drag(6.0f * drag.direction, 10);
  const float moved = (Lateral(race) - start) * drag.direction;
  EXPECT_GT(moved, 1.0f) << "a short drag moves the car the way the finger went";
  EXPECT_LT(moved, 10 * 6.0f * 16.0f / (kScreenWidth / 4)) << "no further than the drag asked";

  // A long hard drag would carry the car far off the road; the wall holds it on the kerb.
  race.Drag(30.0f * drag.direction, 120);
  const float held = Lateral(race) * drag.direction;
  const float wallFace = drag.roadHalfWidth + 1.5f;
  EXPECT_GT(held, drag.roadHalfWidth - 1.0f) << "the car got to the edge";
  EXPECT_LT(held, wallFace) << "the car stays on the road side of the wall";
  race.Frames(60);
  EXPECT_NEAR(Lateral(race) * drag.direction, held, 0.3f) << "and it stays there while the finger rests";
}

INSTANTIATE_TEST_SUITE_P(
    BothWays, Steering,
    ::testing::Values(DragCase{"Level1", 6.0f, 1.0f}, DragCase{"Level1", 6.0f, -1.0f},
                      DragCase{"Level3", 5.25f, 1.0f}, DragCase{"GuideLevel", 7.0f, -1.0f}),
    [](const ::testing::TestParamInfo<DragCase>& info) {
      return std::string(info.param.scene) + (info.param.direction > 0 ? "Right" : "Left");
    });

}  // namespace
}  // namespace scenes::testing
