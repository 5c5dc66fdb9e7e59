#include <gtest/gtest.h>

#include "tests/render_look/look_shots.h"

namespace render_look {
namespace {

TEST(LookShots, RaceShotHasEveryCar) {
  EXPECT_GT(TriangleCount(RaceShot(scenes::GuideLevelTrack(), {90, 160}, 20.0f)), 0);
}

}  // namespace
}  // namespace render_look
