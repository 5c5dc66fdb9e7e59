/*
 * Checks what keeps a timer or its handler alive: the component a handler is bound to, the
 * manager, the code that owns the timer object, or the world it was made in. The tests advance
 * TimeMgr by hand and judge the result by counters and TimeMgr::Count(). Horn and Countdown count
 * in static members, which can still be read once the objects are freed.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/game/timers/timer_fixture.h"

namespace {

struct Horn : engine::Behaviour<Horn> {
  static inline int honks = 0;
  void Honk() { ++honks; }
};

int freeCalls = 0;
void FreeHandler() { ++freeCalls; }

TEST_F(TimerTest, HandlersOfADestroyedComponentAreNeverCalled) {
  engine::World world;
  Horn* horn = world.CreateGameObject("car")->AddComponent<Horn>();
  Horn::honks = 0;
  freeCalls = 0;
  TimeMgr::Wait(0.1f, {horn, &Horn::Honk});
  // The lambda holds a bare pointer, so passing horn as the owner as well is what stops the call
  // after the car is freed.
  TimeMgr::Wait(0.1f, horn, [horn] { horn->Honk(); });
  TimeMgr::Wait(0.1f, &FreeHandler);
  TimeMgr::Wait(0.2f, {horn, &Horn::Honk});
  TimeMgr::Wait(0.2f, horn, [horn] { horn->Honk(); });
  // 0.15 passes the three 0.1 waits but not the 0.2 ones, which come due at 0.3, after the car is
  // gone.
  TimeMgr::GoUpdate(0.15f);
  EXPECT_EQ(Horn::honks, 2) << "while the car lives its handlers run";

  world.Destroy(horn->gameObject());
  world.Frame(1.0f / 60);  // the car is freed at the end of this frame
  TimeMgr::GoUpdate(0.15f);
  EXPECT_EQ(Horn::honks, 2);
  EXPECT_EQ(freeCalls, 1);
  EXPECT_EQ(TimeMgr::Count(), 0u) << "a skipped handler's timer still leaves the list";
}

// Counts its own ticks and removes itself after a set number of them.
struct Countdown : ArtFunCtionTimer {
  // Must be set before the first tick, as GoUpdate writes through it unchecked.
  static inline std::vector<std::string>* log = nullptr;
  static inline int alive = 0;
  int ticksLeft;
  explicit Countdown(int ticks) : ArtFunCtionTimer(0.0f), ticksLeft(ticks) { ++alive; }
  ~Countdown() override { --alive; }
  void GoUpdate(float) override {
    log->push_back("countdown");
    // Removal is the last step because the manager may free this object; no member is touched
    // afterwards.
    if (--ticksLeft == 0) TimeMgr::RemoveTimer(this);
  }
};

TEST_F(TimerTest, DerivedTimersTickInOrderAndAreFreedOnceTheyLeave) {
  Reset();
  Countdown::log = &fired;
  TimeMgr::Wait(0.0f, Mark("first"));
  TimeMgr::Start<Countdown>(2);
  TimeMgr::Wait(0.3f, Mark("last"));
  Run({0.2f, 0.2f, 0.2f});
  EXPECT_EQ(fired, (std::vector<std::string>{"first@1", "countdown", "countdown", "last@2"}));
  EXPECT_EQ(Countdown::alive, 0);

  TimeMgr::Start<Countdown>(5);
  TimeMgr::RemoveAll();
  EXPECT_EQ(Countdown::alive, 0) << "RemoveAll frees the timers the manager owns";
}

TEST_F(TimerTest, ATimerItsOwnerDestroysLeavesTheList) {
  Reset();
  {
    // Lives on the stack, so the closing brace takes it off the list before the 0.25 tick that
    // would have fired it.
    ArtFunCtionTimer owned(0.1f);
    owned.Event = Mark("owned");
    TimeMgr::Wait(0.2f, Mark("pooled"));
    EXPECT_EQ(TimeMgr::Count(), 2u);
  }
  Run({0.25f});
  EXPECT_EQ(fired, std::vector<std::string>{"pooled@1"});
  EXPECT_EQ(TimeMgr::Count(), 0u);
}

TEST(TimerWorlds, EachWorldTicksOnlyItsOwnWaitsAndANewWorldStartsWithNone) {
  int fired = 0;
  auto first = std::make_unique<engine::World>();
  TimeMgr::Wait(0.5f, {nullptr, [&fired] { ++fired; }});
  engine::World second;
  EXPECT_EQ(TimeMgr::Count(), 0u);
  TimeMgr::GoUpdate(1.0f);
  EXPECT_EQ(fired, 0) << "the second world's tick leaves the first world's wait alone";

  first->MakeCurrent();
  EXPECT_EQ(TimeMgr::Count(), 1u);
  TimeMgr::GoUpdate(1.0f);
  EXPECT_EQ(fired, 1);

  TimeMgr::Wait(0.5f, {nullptr, [&fired] { ++fired; }});
  // Destroys the world with a wait still pending; neither the count nor the tick in the third
  // world may show it.
  first.reset();
  engine::World third;
  EXPECT_EQ(TimeMgr::Count(), 0u) << "the timers of a world end with it";
  TimeMgr::GoUpdate(1.0f);
  EXPECT_EQ(fired, 1);
}

}  // namespace
