// What a running race must not do from frame to frame: allocate. (Picking things up off the
// road may, once per pick-up; the steady race may not.)
#include <gtest/gtest.h>

#include "tests/support/counting_new.h"
#include "tests/scenes/race_world.h"

namespace scenes::testing {
namespace {

TEST(RunningRace, FramesAllocateNothingOnceTheCarsAreMoving) {
  RaceWorld race;
  race.OpenClearRace("Level1");
  ASSERT_TRUE(race.RunCountdown());
  // Every car up to speed, lanes switched, pace control acting, the pack spread out and the
  // physics lists grown to the size a race needs.
  race.Frames(600);
  const std::size_t before = AllocationCount();
  race.Frames(600);
  EXPECT_EQ(AllocationCount() - before, 0u);
}

}  // namespace
}  // namespace scenes::testing
