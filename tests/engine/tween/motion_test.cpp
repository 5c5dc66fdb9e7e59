// Tweens land on their end values at their end time, whatever the frame rate, loops and delays.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/engine/tween/tween_world.h"

namespace engine {
namespace {

// Checks which values tweens write and at what time. The tests start tweens on the TweenWorld
// fixture, step frames of a chosen length and read back transforms, captured variables and
// callback flags. Many use steps such as 0.25 or 0.125 s, which floats hold exactly, so that
// results can be compared for equality. Directions turned by a rotation carry rounding errors and
// go through ExpectNear, which allows kTolerance on each axis.
constexpr float kTolerance = 1e-5f;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
  EXPECT_NEAR(actual.x, expected.x, kTolerance);
  EXPECT_NEAR(actual.y, expected.y, kTolerance);
  EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

using MotionTest = TweenWorld;

TEST_F(MotionTest, EveryKindLandsExactlyOnItsEndValueEvenWithAnOvershootingEase) {
  Transform* mover = NewTransform();
  Transform* dropper = NewTransform();
  Transform* scaler = NewTransform();
  Transform* walker = NewTransform();
  dropper->SetLocalPosition({1.0f, 20.0f, 3.0f});
  mover->SetLocalPosition({0.1f, 0.2f, 0.3f});
  float brightness = 0.3f;
  const std::vector<glm::vec3> waypoints = {{0.3f, 1.7f, 2.9f}, {5.1f, 0.0f, -3.3f}, {-1.9f, 4.4f, 7.7f}};

  tweens->LocalMove(mover, {1.7f, -2.3f, 9.1f}, 0.5f).SetEase(Ease::OutBack);
  tweens->LocalMoveY(dropper, 0.0f, 0.5f).SetEase(Ease::OutBounce);
  tweens->Scale(scaler, glm::vec3(0.8f), 0.5f).SetEase(Ease::InOutElastic);
  tweens->To([&] { return brightness; }, [&](float v) { brightness = v; }, 0.9f, 0.5f).SetEase(Ease::InBack);
  tweens->LocalPath(walker, waypoints, 0.5f, PathType::Linear, PathMode::Full3D, 0.05f).SetEase(Ease::InOutSine);
  RunSeconds(0.5f, 60);

  // These comparisons are exact on purpose: start + (end - start) can round to a neighbour of 1.7,
  // so the last step has to deliver the end value itself.
  EXPECT_EQ(mover->localPosition(), glm::vec3(1.7f, -2.3f, 9.1f));
  // A tween of y alone leaves the x and z set beforehand untouched.
  EXPECT_EQ(dropper->localPosition(), glm::vec3(1.0f, 0.0f, 3.0f));
  EXPECT_EQ(scaler->localScale(), glm::vec3(0.8f));
  EXPECT_EQ(brightness, 0.9f);
  EXPECT_EQ(walker->localPosition(), waypoints.back());
  EXPECT_EQ(tweens->TotalPlaying(), 0u);
}

TEST_F(MotionTest, RotationsFollowTheGameEulerOrderAndTakeTheShortWay) {
  Transform* turner = NewTransform();
  // Pitch takes forward to (0, -1, 0), where yaw no longer moves it. In the other order yaw would
  // take forward to (1, 0, 0) and pitch would leave it there, so the check tells the two orders
  // apart.
  tweens->LocalRotate(turner, {90.0f, 90.0f, 0.0f}, 0.5f);
  RunSeconds(0.5f, 60);
  // Pitch first tips the nose down; yaw then carries the old up towards the right.
  ExpectNear(turner->localRotation() * glm::vec3(0, 0, 1), {0, -1, 0});
  ExpectNear(turner->localRotation() * glm::vec3(0, 1, 0), {1, 0, 0});

  Transform* wrapper = NewTransform();
  // A duration of zero puts the heading at 350 within the single frame that follows.
  tweens->LocalRotate(wrapper, {0.0f, 350.0f, 0.0f}, 0.0f);
  RunFrames(1, 1.0f / 60);
  tweens->LocalRotate(wrapper, {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
  RunFrames(1, 0.5f);
  // Halfway from 350 to 10 degrees the short way is heading 0, not 180.
  ExpectNear(wrapper->localRotation() * glm::vec3(0, 0, 1), {0, 0, 1});
}

TEST_F(MotionTest, EndsAtTheSameGameTimeAndValueAtAnyFrameRate) {
  for (const float framesPerSecond : {30.0f, 60.0f, 120.0f}) {
    // A new world for each rate starts its clock at zero, so completedAt can be compared with the
    // tween's length directly.
    World separate;
    auto* system = separate.AddSystem(std::make_unique<TweenSystem>());
    Transform* shoved = &separate.CreateGameObject()->transform();
    double completedAt = -1.0;
    // Three loops of 0.1 s end at 0.3 s. Yoyo ends on the far side after an odd number of loops,
    // so the final x is 2, not 0.
    system->LocalMoveX(shoved, 2.0f, 0.1f)
        .SetLoops(3, LoopType::Yoyo)
        .OnComplete([&] { completedAt = separate.time().time; });
    for (int i = 0; i < 60 && completedAt < 0; ++i) separate.Frame(1.0f / framesPerSecond);
    // Completion is noticed in the first frame that reaches 0.3 s, so it may come up to one frame
    // late, but not early beyond rounding.
    EXPECT_NEAR(completedAt, 0.3, 1.0 / framesPerSecond + 1e-6) << framesPerSecond << " fps";
    EXPECT_GE(completedAt, 0.3 - 1e-5) << framesPerSecond << " fps";
    EXPECT_EQ(shoved->localPosition().x, 2.0f) << framesPerSecond << " fps";
  }
}

TEST_F(MotionTest, LoopsShowTheirEndOnTheBoundaryAndCarryTimeIntoTheNextLoop) {
  struct Case {
    LoopType type;
    int frames;       // frames of 0.25 s on a 0.5 s tween that loops twice
    float expectedX;  // linear ease from 0 to 10
    bool complete;
  };
  // Three frames are 0.75 s, halfway through the second loop: Restart is at 5 again, Yoyo is at 5
  // on its way back, and Incremental has gone on from 10 to 15. After two frames Restart shows the
  // end value 10, not the 0 of the next loop.
  const Case cases[] = {
      {LoopType::Restart, 1, 5.0f, false},      {LoopType::Restart, 2, 10.0f, false},
      {LoopType::Restart, 3, 5.0f, false},      {LoopType::Restart, 4, 10.0f, true},
      {LoopType::Yoyo, 2, 10.0f, false},        {LoopType::Yoyo, 3, 5.0f, false},
      {LoopType::Yoyo, 4, 0.0f, true},          {LoopType::Incremental, 2, 10.0f, false},
      {LoopType::Incremental, 3, 15.0f, false}, {LoopType::Incremental, 4, 20.0f, true},
  };
  for (const Case& c : cases) {
    Transform* mover = NewTransform();
    bool completed = false;
    tweens->LocalMoveX(mover, 10.0f, 0.5f)
        .SetEase(Ease::Linear)
        .SetLoops(2, c.type)
        .OnComplete([&] { completed = true; });
    RunFrames(c.frames, 0.25f);
    EXPECT_EQ(mover->localPosition().x, c.expectedX) << static_cast<int>(c.type) << " after " << c.frames;
    EXPECT_EQ(completed, c.complete) << static_cast<int>(c.type) << " after " << c.frames;
    // Ends the cases that are still running before completed, which their callback captures by
    // reference, goes out of scope.
    tweens->KillAll();
  }
}

TEST_F(MotionTest, TimePastALoopBoundaryIsNotLost) {
  Transform* mover = NewTransform();
  tweens->LocalMoveX(mover, 8.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1);
  RunFrames(3, 0.375f);  // 1.125 s: an eighth into the second loop
  // An eighth of 8 is 1; restarting the loop at zero on the boundary would give 0.
  EXPECT_EQ(mover->localPosition().x, 1.0f);
  RunFrames(8, 0.375f);  // 4.125 s
  EXPECT_EQ(mover->localPosition().x, 1.0f);
}

TEST_F(MotionTest, ADelayWaitsThenReadsTheStartValueAndKeepsTheTimeLeftOver) {
  Transform* mover = NewTransform();
  int starts = 0;
  tweens->LocalMoveX(mover, 10.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f).OnStart([&] { ++starts; });
  RunFrames(1, 0.125f);
  EXPECT_EQ(starts, 0);
  mover->SetLocalPosition({2.0f, 0.0f, 0.0f});  // moved by someone else before the tween starts
  RunFrames(1, 0.25f);  // the delay ends 0.125 s into this frame: a quarter of the way from 2 to 10
  // Reading the start value at creation would give 2.5 here, and dropping the time left after the
  // delay would give 2.
  EXPECT_EQ(mover->localPosition().x, 4.0f);
  EXPECT_EQ(starts, 1);
  RunFrames(4, 0.25f);
  EXPECT_EQ(starts, 1);
}

TEST_F(MotionTest, FromStartsAtTheGivenValueAndRelativeMovesByTheOffset) {
  Transform* car = NewTransform();
  car->SetLocalPosition({4.0f, 0.0f, 0.0f});
  // From without a value turns the move round: y jumps to 6 and travels back to the 0 it had.
  tweens->LocalMoveY(car, 6.0f, 0.5f).From();
  EXPECT_EQ(car->localPosition(), glm::vec3(4.0f, 6.0f, 0.0f));  // shown at once, no flash at the end
  Transform* shoved = NewTransform();
  shoved->SetLocalPosition({1.0f, 0.0f, 0.0f});
  // Relative makes 2.5 an offset from the starting x of 1, so the move ends at 3.5.
  tweens->LocalMoveX(shoved, 2.5f, 0.1f).SetRelative();
  Transform* faded = NewTransform();
  // With a value, From sets only the start; the end stays at the 1 passed to Scale.
  tweens->Scale(faded, glm::vec3(1.0f), 0.5f).From(glm::vec3(0.0f));
  EXPECT_EQ(faded->localScale(), glm::vec3(0.0f));
  RunSeconds(0.5f, 60);
  EXPECT_EQ(car->localPosition(), glm::vec3(4.0f, 0.0f, 0.0f));
  EXPECT_EQ(shoved->localPosition().x, 3.5f);
  EXPECT_EQ(faded->localScale(), glm::vec3(1.0f));
}

TEST_F(MotionTest, TimeScaleZeroFreezesGameTweensButNotUnscaledOnes) {
  Transform* inGame = NewTransform();
  Transform* menu = NewTransform();
  tweens->LocalMoveX(inGame, 1.0f, 0.5f);
  // SetUpdate(true) puts this tween on unscaled time, so timeScale does not affect it.
  tweens->LocalMoveX(menu, 1.0f, 0.5f).SetUpdate(true);
  world.time().timeScale = 0.0f;
  RunSeconds(1.0f, 60);
  EXPECT_EQ(inGame->localPosition().x, 0.0f);
  EXPECT_EQ(menu->localPosition().x, 1.0f);
  world.time().timeScale = 2.0f;
  // A quarter second at double speed is 0.5 s of game time, the whole length of the move.
  RunSeconds(0.25f, 60);
  EXPECT_EQ(inGame->localPosition().x, 1.0f);
}

TEST_F(MotionTest, PathsWalkByDistanceAndFaceAlongTheWay) {
  Transform* car = NewTransform();
  // The path begins at the car's own position, the origin, so it is 10 + 10 = 20 units long. A
  // quarter of the time is 5 units along the first leg; three quarters is 15 units, halfway along
  // the second.
  const std::vector<glm::vec3> waypoints = {{0, 0, 10}, {10, 0, 10}};
  tweens->LocalPath(car, waypoints, 1.0f, PathType::Linear, PathMode::Full3D, 0.01f).SetEase(Ease::Linear);
  RunFrames(1, 0.25f);
  ExpectNear(car->localPosition(), {0, 0, 5});
  ExpectNear(car->localRotation() * glm::vec3(0, 0, 1), {0, 0, 1});
  RunFrames(2, 0.25f);
  ExpectNear(car->localPosition(), {5, 0, 10});
  ExpectNear(car->localRotation() * glm::vec3(0, 0, 1), {1, 0, 0});
  // At the end no path lies ahead, and the car must keep the heading of the last leg.
  RunFrames(1, 0.25f);
  ExpectNear(car->localRotation() * glm::vec3(0, 0, 1), {1, 0, 0});

  Transform* climber = NewTransform();
  Transform* flat = NewTransform();
  // The ramp climbs at 45 degrees. Full3D pitches the climber up along it, while Horizontal
  // ignores the height and keeps facing along z. The line is straight, so the ease makes no
  // difference to the heading.
  const std::vector<glm::vec3> ramp = {{0, 10, 10}};
  tweens->LocalPath(climber, ramp, 1.0f, PathType::Linear, PathMode::Full3D, 0.1f);
  tweens->LocalPath(flat, ramp, 1.0f, PathType::Linear, PathMode::Horizontal, 0.1f);
  RunFrames(1, 0.25f);
  const float diagonal = std::sqrt(0.5f);
  ExpectNear(climber->localRotation() * glm::vec3(0, 0, 1), {0, diagonal, diagonal});
  ExpectNear(flat->localRotation() * glm::vec3(0, 0, 1), {0, 0, 1});
}

}  // namespace
}  // namespace engine
