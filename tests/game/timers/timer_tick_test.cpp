/*
 * Pins down on which tick a wait fires, in what order, and how cancelling, RemoveAll or a throwing
 * handler affects the other waits. Table cases schedule waits, run a list of frame times and
 * compare the "name@tick" record; the tests below the table need timer ids or the log between
 * ticks. Reset comes first in each test because the record and the tick count are static and carry
 * over from the test before.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/timers/timer_fixture.h"

namespace {

struct TickCase {
  const char* name;
  // Called inside the test body, since the table itself is built before any fixture world exists.
  std::function<void()> schedule;
  std::vector<float> frames;
  std::vector<std::string> expected;
};

// GoogleTest prints a case's parameter with this; otherwise it would show the struct as raw bytes.
std::ostream& operator<<(std::ostream& out, const TickCase& c) { return out << c.name; }

struct TickOrder : TimerTest, ::testing::WithParamInterface<TickCase> {};

TEST_P(TickOrder, FiresWhenAndInTheOrderTheGameExpects) {
  Reset();
  GetParam().schedule();
  Run(GetParam().frames);
  EXPECT_EQ(fired, GetParam().expected);
  EXPECT_EQ(TimeMgr::Count(), 0u) << "every fired wait has left the list";
}

const TickCase kTickCases[] = {
    {"ZeroWaitFiresOnTheFirstFrameThatMovesTime",
     [] { TimeMgr::Wait(0.0f, TimerTest::Mark("a")); },
     {0.0f, 0.0f, 0.016f},
     {"a@3"}},
    {"EqualWaitsFireTogetherInOrderAndOnlyOnceStrictlyPast",
     [] {
       // Tick 2 brings the time to exactly 0.5, which is not yet past the wait, so both fire at
       // 0.75 on tick 3.
       TimeMgr::Wait(0.5f, TimerTest::Mark("a"));
       TimeMgr::Wait(0.5f, TimerTest::Mark("b"));
     },
     {0.25f, 0.25f, 0.25f, 0.25f},
     {"a@3", "b@3"}},
    {"SameTickFiresInConstructionOrderNotByDueTime",
     [] {
       TimeMgr::Wait(0.3f, TimerTest::Mark("late"));
       TimeMgr::Wait(0.1f, TimerTest::Mark("early"));
     },
     {0.5f},
     {"late@1", "early@1"}},
    {"AChainedWaitCountsTheFrameThatMadeIt",
     [] { TimeMgr::Wait(0.1f, TimerTest::Mark("a", [] { TimeMgr::Wait(0.7f, TimerTest::Mark("b")); })); },
     {0.25f, 0.25f, 0.25f, 0.25f},
     {"a@1", "b@3"}},
    {"RemoveAllDropsPendingWaitsAndLaterWaitsWork",
     [] {
       TimeMgr::Wait(0.1f, TimerTest::Mark("dropped"));
       TimeMgr::RemoveAll();
       TimeMgr::Wait(0.1f, TimerTest::Mark("b"));
     },
     {0.25f},
     {"b@1"}},
    {"RemoveAllInAHandlerEndsThePass",
     [] {
       // The zero wait made after RemoveAll has to sit out the rest of tick 1, because the pass
       // ends there; it fires on tick 2.
       TimeMgr::Wait(0.1f, TimerTest::Mark("a", [] {
                       TimeMgr::RemoveAll();
                       TimeMgr::Wait(0.0f, TimerTest::Mark("madeAfter"));
                     }));
       TimeMgr::Wait(0.1f, TimerTest::Mark("never"));
       TimeMgr::Wait(0.0f, TimerTest::Mark("neverEither"));
     },
     {0.25f, 0.25f, 0.25f},
     {"a@1", "madeAfter@2"}},
    {"ACancelledWaitNeverFiresAndACancelTwiceDoesNoHarm",
     [] {
       const TimerId cancelled = TimeMgr::Wait(0.1f, TimerTest::Mark("cancelled"));
       TimeMgr::Wait(0.1f, TimerTest::Mark("kept"));
       TimeMgr::Cancel(cancelled);
       TimeMgr::Cancel(cancelled);
     },
     {0.25f, 0.25f},
     {"kept@1"}},
    {"AHandlerCancelsAWaitFurtherOnInTheSameTick",
     [] {
       // Static because the handler runs after this lambda has returned. It is read only when the
       // handler fires, by which time the assignment below has been made.
       static TimerId later;
       TimeMgr::Wait(0.1f, TimerTest::Mark("a", [] { TimeMgr::Cancel(later); }));
       later = TimeMgr::Wait(0.1f, TimerTest::Mark("later"));
       TimeMgr::Wait(0.1f, TimerTest::Mark("after"));
     },
     {0.25f},
     {"a@1", "after@1"}},
};

// The case name becomes part of the test name, so it must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Waits, TickOrder, ::testing::ValuesIn(kTickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, AnIdOfAFinishedWaitNeverStopsTheWaitThatReusesItsTimer) {
  Reset();
  const TimerId done = TimeMgr::Wait(0.0f, Mark("done"));
  Run({0.1f});
  const TimerId reused = TimeMgr::Wait(0.1f, Mark("reused"));
  // Without the same index, cancelling the old id below would prove nothing about the generation
  // check.
  ASSERT_EQ(reused.index, done.index) << "the free list hands the fired wait's timer out again";
  EXPECT_NE(reused.generation, done.generation);
  TimeMgr::Cancel(done);
  TimeMgr::Cancel(TimerId{});
  Run({0.2f});

  const TimerId dropped = TimeMgr::Wait(5.0f, Mark("dropped"));
  TimeMgr::RemoveAll();
  TimeMgr::Wait(0.1f, Mark("afterRemoveAll"));
  // RemoveAll must outdate ids too, or this stale one could stop the wait made after it.
  TimeMgr::Cancel(dropped);
  Run({0.2f});
  EXPECT_EQ(fired, (std::vector<std::string>{"done@1", "reused@2", "afterRemoveAll@3"}));
}

TEST_F(TimerTest, AFailingHandlerIsLoggedDroppedAndStopsNothingElse) {
  Reset();
  engine::LogCapture log;
  TimeMgr::Wait(0.1f, Mark("before"));
  TimeMgr::Wait(0.1f, {nullptr, [] { throw std::runtime_error("flat tyre"); }});
  // An int is no std::exception and carries no message, hence the "unknown error" line expected in
  // the log.
  TimeMgr::Wait(0.1f, {nullptr, [] { throw 7; }});
  TimeMgr::Wait(0.1f, Mark("after"));
  TimeMgr::Wait(0.4f, Mark("later"));
  Run({0.25f});
  EXPECT_EQ(fired, (std::vector<std::string>{"before@1", "after@1"}));
  EXPECT_EQ(TimeMgr::Count(), 1u) << "the failed waits have left the list";
  ASSERT_EQ(log.lines().size(), 2u);
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_TRUE(log.Contains("flat tyre"));
  EXPECT_TRUE(log.Contains("unknown error"));

  Run({0.25f, 0.25f});
  EXPECT_EQ(fired, (std::vector<std::string>{"before@1", "after@1", "later@2"}));
  EXPECT_EQ(log.lines().size(), 2u) << "a failed wait never runs again";
}

}  // namespace
