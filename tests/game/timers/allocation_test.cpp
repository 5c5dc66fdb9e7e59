#include "tests/support/counting_new.h"
#include "tests/game/timers/timer_fixture.h"

namespace {

// Waits again each time it fires, as a race's repeating delayed calls do.
struct Rewait {
  int* fires;
  float delay;
  void operator()() const {
    ++*fires;
    TimeMgr::Wait(delay, nullptr, *this);
  }
};

struct Lap {
  int laps = 0;
  void Count() { ++laps; }
};

TEST_F(TimerTest, TicksAllocateNothingOnceTheRaceRuns) {
  int fires = 0;
  Lap lap;
  // Room for every pending wait plus the re-armed ones, which overlap for one tick.
  TimeMgr::Reserve(600);
  for (int i = 0; i < 500; ++i) TimeMgr::Wait(1000.0f, {&lap, &Lap::Count});
  for (int i = 0; i < 50; ++i) TimeMgr::Wait(0.01f * i, nullptr, Rewait{&fires, 0.05f + 0.01f * (i % 7)});
  for (int frame = 0; frame < 60; ++frame) TimeMgr::GoUpdate(1.0f / 60);  // warm the pool

  const int firesBefore = fires;
  const std::size_t before = AllocationCount();
  for (int frame = 0; frame < 600; ++frame) TimeMgr::GoUpdate(1.0f / 60);
  EXPECT_EQ(AllocationCount() - before, 0u);
  EXPECT_GT(fires - firesBefore, 1000) << "the timers kept firing and re-arming";
  EXPECT_EQ(TimeMgr::Count(), 550u);
}

}  // namespace
