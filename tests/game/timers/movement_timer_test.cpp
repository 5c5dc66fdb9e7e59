/*
 * Checks the timers that move, turn, follow and scale objects, by comparing positions and
 * directions with values worked out by hand. A timer runs from the moment it is created, through
 * TimeMgr::Start or as a local object, and each Tick moves it on. The tests go from the path of a
 * single timer to the rule for end points, then to the rules the timers share: a zero duration and
 * objects that go away. A timer that reaches its exact duration is still counted, and the first
 * tick past it applies the end and removes it.
 */
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "game/timers/follow_timer.h"
#include "game/timers/hermite_move_timer.h"
#include "game/timers/linear_move_timers.h"
#include "game/timers/rotation_timer.h"
#include "game/timers/scale_change_timer.h"
#include "tests/game/timers/scene_timer_fixture.h"

namespace {

using engine::GameObject;
using glm::vec3;

// The share covered is the share of time raised to the power Accr: after half the time, 2 gives
// 0.25 and 1 gives 0.5, and after a quarter of the time 0.5 gives 0.5. Values above 1 therefore
// start slowly and values below 1 start fast.
struct Easing {
  float Accr;
  int quarterSeconds;  // time gone, in ticks of 0.25 s
  float covered;       // share of the way from the start
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const Easing& c, std::ostream* out) {
  *out << "Accr " << c.Accr << " after " << c.quarterSeconds << " quarter seconds";
}

struct LinearEasing : SceneTimerTest, ::testing::WithParamInterface<Easing> {};

TEST_P(LinearEasing, CoversTheEasedShareAndEndsExactlyAtTheEnd) {
  const Easing easing = GetParam();
  GameObject* car = Make("Car", {0, 0, 0});
  GameObject* podium = Make("Podium", {8, 4, 0});
  TimeMgr::Start<LinearMoveTimer>(car, podium, vec3(0.0f), 1.0f, easing.Accr, false, false);
  // With zero ticks this checks that the move has not yet left its start.
  Tick(0.25f, easing.quarterSeconds);
  ExpectNear(car->transform().position(), vec3(8, 4, 0) * easing.covered);
  // Brings each case to five ticks, 1.25 s of a one-second move, whatever was used up above.
  Tick(0.25f, 5 - easing.quarterSeconds);
  ExpectNear(car->transform().position(), {8, 4, 0}, "the first tick past the end");
  EXPECT_EQ(TimeMgr::Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Accr, LinearEasing,
                         ::testing::Values(Easing{2.0f, 2, 0.25f}, Easing{1.0f, 2, 0.5f}, Easing{0.5f, 1, 0.5f},
                                           Easing{2.0f, 0, 0.0f}));

// The end-point rule on a target of scale (2, 4, 2) turned a quarter to the right, with an
// offset of (1, 1, 0): its right side (world x) faces world -z.
struct EndPointCase {
  const char* name;
  bool hasTarget;
  // True adds the offset as given; false multiplies it by the target's scale first.
  bool isBiasAbsolute;
  // True turns the offset with the target; false keeps it along the world axes.
  bool isLocal;
  vec3 end;
};

// Scaling (1, 1, 0) by (2, 4, 2) gives (2, 4, 0), so the world case ends at (10 + 2, 4, 0). The
// quarter turn takes x to -z, so the local case ends at (10, 4, -2). Without a target the offset
// is itself the end point.
const EndPointCase kEndPoints[] = {
    {"world, scaled", true, false, false, {12, 4, 0}},           {"world, absolute", true, true, false, {11, 1, 0}},
    {"local, scaled", true, false, true, {10, 4, -2}},           {"local, absolute", true, true, true, {10, 1, -1}},
    {"no target: a world point", false, false, true, {1, 1, 0}},
};

struct EndPoints : SceneTimerTest {
  GameObject* Target() {
    GameObject* target = Make("Target", {10, 0, 0});
    target->transform().SetLocalRotation(engine::Euler(0, 90, 0));
    target->transform().SetLocalScale({2, 4, 2});
    return target;
  }
};

TEST_F(EndPoints, MovesAndTurnsEndWhereTheRuleSays) {
  for (const EndPointCase& c : kEndPoints) {
    GameObject* target = c.hasTarget ? Target() : nullptr;
    GameObject* car = Make("Car", {0, 1, -30});
    // With no duration the move is done inside the constructor, so its end can be checked without
    // a tick.
    LinearMoveTimer move(car, target, {1, 1, 0}, 0.0f, 1.0f, c.isBiasAbsolute, c.isLocal);
    ExpectNear(car->transform().position(), c.end, c.name);

    GameObject* camera = Make("Camera", {0, 1, -30});
    RotationTimer turn(camera, target, {1, 1, 0}, 0.5f, false, c.isBiasAbsolute, c.isLocal);
    // Two ticks make 0.6 s, past the turn's 0.5 s. The camera stays where it is, so its final
    // forward is the direction from there to the end point.
    Tick(0.3f, 2);
    const vec3 towards = glm::normalize(c.end - camera->transform().position());
    ExpectNear(camera->transform().forward(), towards, c.name);
    ExpectNear(turn.FnlWorldPos, c.end, c.name);
  }
}

// The target moves 5 along z before each of three ticks and ends at (10, 0, 15). The offset of 1,
// scaled by 2, puts the point at (12, 0, 15).
TEST_F(EndPoints, AFollowingTurnKeepsUpWithItsTargetWithoutGrowingTheOffset) {
  GameObject* target = Target();
  GameObject* camera = Make("Camera", {0, 0, -30});
  RotationTimer turn(camera, target, {1, 0, 0}, 1.0f, true, false, false);
  for (int tick = 0; tick < 3; ++tick) {
    target->transform().Translate({0, 0, 5}, true);
    Tick(0.25f);
  }
  // The scaled offset must not be written back here, or it would be doubled again on every tick.
  EXPECT_EQ(turn.BiasPos, vec3(1, 0, 0));
  ExpectNear(turn.FnlWorldPos, {12, 0, 15});
  Tick(0.25f, 2);
  // From (0, 0, -30) to (12, 0, 15) is (12, 0, 45). The two extra ticks take the turn past its one
  // second.
  ExpectNear(camera->transform().forward(), glm::normalize(vec3(12, 0, 45)));

  // A turn that follows a target destroyed mid-way keeps looking at its last point.
  RotationTimer second(camera, target, {1, 0, 0}, 1.0f, true, false, false);
  // The target goes before the first tick, so the point to look at can only be the one worked out
  // when the turn was created.
  world.DestroyImmediate(target);
  Tick(0.25f, 5);
  ExpectNear(camera->transform().forward(), glm::normalize(vec3(12, 0, 45)));
}

TEST_F(SceneTimerTest, HermiteWithoutTangentsFollowsTheSmoothStepAndTangentsBendIt) {
  GameObject* car = Make("Car");
  GameObject* ramp = Make("Ramp", {10, 0, 0});
  HermiteMoveTimer straight(car, ramp, {0, 2, 0}, 1.0f, 0, 0, 0, 0);
  for (float s : {0.25f, 0.5f, 0.75f, 1.0f}) {
    Tick(0.25f);
    // The weight of the end point on a Hermite curve. At s = 0.25 it is 0.1875 - 0.03125 =
    // 0.15625, so the car stands at x = 1.5625. The offset of 2 along y belongs to the end point
    // and grows by the same weight.
    const float h01 = 3 * s * s - 2 * s * s * s;
    ExpectNear(car->transform().position(), vec3(10, 2, 0) * h01, "s = " + std::to_string(s));
  }
  Tick(0.25f);
  EXPECT_EQ(TimeMgr::Count(), 0u);

  // Leaving straight up and arriving straight down: a hop over the middle.
  GameObject* hopper = Make("Hopper");
  // Each tangent is given as a length and an angle in radians: 4 at a quarter turn up is (0, 4,
  // 0), and 4 at a quarter turn down is (0, -4, 0).
  HermiteMoveTimer hop(hopper, ramp, {0, 0, 0}, 1.0f, 4, std::numbers::pi_v<float> / 2, 4,
                       -std::numbers::pi_v<float> / 2);
  ExpectNear(hop.IniDir, {0, 4, 0});
  ExpectNear(hop.FnlDir, {0, -4, 0});
  Tick(0.5f);
  // At s = 0.5 the tangent weights are 0.125 and -0.125, so y = 0.125 * 4 + 0.125 * 4 = 1, while x
  // is half of 10.
  ExpectNear(hopper->transform().position(), {5, 1, 0});
  Tick(0.6f);
  ExpectNear(hopper->transform().position(), {10, 0, 0});
}

TEST_F(SceneTimerTest, AFollowWithNoDurationLastsNineThousandNineHundredAndNinetyNineSeconds) {
  GameObject* spark = Make("Spark");
  GameObject* car = Make("Car");
  // Zero means a very long follow here, unlike the other timers, where it applies the end at once.
  FollowTimer follow(spark, car, 0.0f);
  for (int second = 1000; second <= 9000; second += 1000) {
    car->transform().SetPosition({0, 0, static_cast<float>(second)});
    Tick(1000.0f);
    ExpectNear(spark->transform().position(), car->transform().position());
  }
  // The nine steps made 9000 s, and this brings 9998, one short of the end. The next two seconds
  // pass it.
  Tick(998.0f);
  EXPECT_EQ(TimeMgr::Count(), 1u);
  Tick(2.0f);
  EXPECT_EQ(TimeMgr::Count(), 0u);
  // The car moves after the follow has ended, so a spark that still matched it would show a timer
  // at work.
  car->transform().SetPosition({5, 5, 5});
  Tick(1.0f);
  EXPECT_NE(spark->transform().position(), car->transform().position());
}

// The first phase grows and sinks the object, the second brings it back. `ticks` lists the steps
// in seconds, so a case can stop on a boundary or just beyond it.
struct ScalePhases {
  const char* name;
  float first, second;
  std::vector<float> ticks;
  float scale;  // x of the local scale after the ticks
  float y;      // local height after the ticks
  bool running;
};

// Over the first phase the scale goes from 1 to 2 and the height from 0 to -10, so half of it
// reads 1.5 and -5. Reaching 1 s exactly still shows the full change. The next 0.25 s all belongs
// to the second phase, which gives 2 - 0.25 = 1.75 and -10 + 2.5 = -7.5.
const ScalePhases kScalePhases[] = {
    {"half the first phase", 1, 1, {0.5f}, 1.5f, -5, true},
    {"end of the first phase", 1, 1, {0.5f, 0.5f}, 2, -10, true},
    {"the tick past it counts whole", 1, 1, {0.5f, 0.5f, 0.25f}, 1.75f, -7.5f, true},
    {"back where it was", 1, 1, {0.5f, 0.5f, 0.5f, 0.5f, 0.25f}, 1, 0, false},
    {"no second phase: stays changed", 1, 0, {0.5f, 0.5f, 0.25f}, 2, -10, false},
    {"no first phase: nothing changes", 0, 1, {0.5f}, 1, 0, false},
};

TEST_F(SceneTimerTest, ScaleChangeGrowsWhileSinkingThenComesBack) {
  for (const ScalePhases& c : kScalePhases) {
    // Some cases stop while their timer is still running, and it would add to the next case's
    // count.
    TimeMgr::RemoveAll();
    GameObject* coin = Make("Coin");
    ScaleChangeTimer change(coin, nullptr, vec3(2.0f), c.first, c.second, 1.0f);
    for (float tick : c.ticks) Tick(tick);
    EXPECT_FLOAT_EQ(coin->transform().localScale().x, c.scale) << c.name;
    EXPECT_FLOAT_EQ(coin->transform().localPosition().y, c.y) << c.name;
    EXPECT_EQ(TimeMgr::Count(), c.running ? 1u : 0u) << c.name;
  }
}

// Each timer with no time to run applies its end at once and never ticks visibly.
struct InstantCase {
  const char* name;
  std::function<void(GameObject* moved, GameObject* target)> start;
  std::function<void(GameObject* moved)> expectEnd;
};

TEST_F(SceneTimerTest, NoDurationAppliesTheEndAtOnce) {
  const InstantCase cases[] = {
      {"linear",
       [](GameObject* m, GameObject* t) {
         TimeMgr::Start<LinearMoveTimer>(m, t, vec3(0, 1, 0), 0.0f, 1.0f, true, false);
       },
       [](GameObject* m) {
         ExpectNear(m->transform().position(), {4, 1, 0});
       }},
      {"linear local",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<LinearLocalMoveTimer>(m, t, vec3(0, 3, 0), 0.0f, 1.0f); },
       [](GameObject* m) {
         // The local move takes its vector as the local position to reach, so the target at x = 4
         // plays no part.
         ExpectNear(m->transform().localPosition(), {0, 3, 0});
       }},
      {"hermite",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<HermiteMoveTimer>(m, t, vec3(0, 1, 0), 0.0f, 3, 1, 3, 1); },
       [](GameObject* m) {
         ExpectNear(m->transform().position(), {4, 1, 0});
       }},
      {"hermite, negative",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<HermiteMoveTimer>(m, t, vec3(0.0f), -1.0f, 3, 1, 3, 1); },
       [](GameObject* m) {
         // A negative duration counts as none: the object lands on the target at once.
         ExpectNear(m->transform().position(), {4, 0, 0});
       }},
      {"rotation",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<RotationTimer>(m, t, vec3(0.0f), 0.0f, true, false, false); },
       [](GameObject* m) {
         ExpectNear(m->transform().forward(), {1, 0, 0});
       }},
      {"scale change",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<ScaleChangeTimer>(m, t, vec3(3.0f), 0.0f, 1.0f, 1.0f); },
       [](GameObject* m) { ExpectNear(m->transform().localScale(), vec3(1.0f)); }},
  };
  for (const InstantCase& c : cases) {
    TimeMgr::RemoveAll();
    GameObject* moved = Make("Moved");
    GameObject* target = Make("Target", {4, 0, 0});
    // The end is checked before any tick, so starting the timer has to apply it. The ticks
    // afterwards must neither move the object nor leave a timer behind.
    c.start(moved, target);
    c.expectEnd(moved);
    const vec3 placed = moved->transform().position();
    Tick(0.1f, 3);
    EXPECT_EQ(moved->transform().position(), placed) << c.name;
    EXPECT_EQ(TimeMgr::Count(), 0u) << c.name;
  }
}

// A timer whose object is missing from the start, or destroyed while it runs, takes itself
// out and touches nothing (the sanitizer build catches a touch of a freed object).
struct GoneCase {
  // Names the timer in the failure message, since one loop runs them all.
  const char* name;
  std::function<void(GameObject* moved, GameObject* target)> start;
};

TEST_F(SceneTimerTest, TimersWhoseObjectsAreGoneTakeThemselvesOut) {
  const GoneCase cases[] = {
      {"linear", [](GameObject* m,
                    GameObject* t) { TimeMgr::Start<LinearMoveTimer>(m, t, vec3(0.0f), 1.0f, 1.0f, false, false); }},
      {"linear local",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<LinearLocalMoveTimer>(m, t, vec3(5.0f), 1.0f, 1.0f); }},
      {"hermite",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<HermiteMoveTimer>(m, t, vec3(0.0f), 1.0f, 1, 1, 1, 1); }},
      {"rotation",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<RotationTimer>(m, t, vec3(0.0f), 1.0f, true, false, false); }},
      {"follow", [](GameObject* m, GameObject* t) { TimeMgr::Start<FollowTimer>(m, t, 1.0f); }},
      {"scale change",
       [](GameObject* m, GameObject* t) { TimeMgr::Start<ScaleChangeTimer>(m, t, vec3(2.0f), 1.0f, 1.0f, 1.0f); }},
  };
  for (const GoneCase& c : cases) {
    TimeMgr::RemoveAll();
    GameObject* target = Make("Target", {4, 0, 0});
    // The timer may be accepted without an object, but one tick later it has to be gone.
    c.start(nullptr, target);
    Tick(0.1f);
    EXPECT_EQ(TimeMgr::Count(), 0u) << c.name << ": no object";

    GameObject* moved = Make("Moved", {0, 0, 9});
    c.start(moved, target);
    Tick(0.1f);
    // The tick before this shows the timer a live object, and the tick after must notice the loss
    // before it writes to the transform.
    world.DestroyImmediate(moved);
    Tick(0.1f);
    EXPECT_EQ(TimeMgr::Count(), 0u) << c.name << ": destroyed while running";
  }

  // A curved move without its target never starts, and leaves its object where it was.
  GameObject* car = Make("Car", {1, 2, 3});
  // A linear move without a target takes its offset as a world point, but a curved one does not.
  // If it did, the zero offset would pull the car away from (1, 2, 3) towards the origin.
  TimeMgr::Start<HermiteMoveTimer>(car, nullptr, vec3(0.0f), 1.0f, 1, 1, 1, 1);
  Tick(0.5f);
  EXPECT_EQ(car->transform().position(), vec3(1, 2, 3));
  EXPECT_EQ(TimeMgr::Count(), 0u);
}

}  // namespace
