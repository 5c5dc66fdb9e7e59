// Fingers and the mouse-as-finger through several frames: phases, positions and deltas.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

using Push = std::function<void(Input&)>;

// One touch as it should be reported after a BeginFrame. The position is where the finger is at
// that frame, and delta is the change since the frame before.
struct ExpectedTouch {
  int fingerId;
  TouchPhase phase;
  glm::vec2 position;
  glm::vec2 delta;
};

// The pushes are run in order before one BeginFrame, then the touches are compared by index, so
// their order matters as well as their content. An empty touches list means that no finger may be
// reported.
struct Frame {
  std::vector<Push> pushes;
  std::vector<ExpectedTouch> touches;
};

struct PhaseCase {
  std::string name;
  std::vector<Frame> frames;
};

void PrintTo(const PhaseCase& c, std::ostream* out) { *out << c.name; }

// These helpers only build an action; nothing reaches an Input until the test calls it. The
// arguments are captured by value because the action runs long after the helper has returned.
Push Down(int id, float x, float y) { return [=](Input& in) { in.PushTouchDown(id, {x, y}); }; }
Push Move(int id, float x, float y) { return [=](Input& in) { in.PushTouchMove(id, {x, y}); }; }
Push Up(int id, float x, float y) { return [=](Input& in) { in.PushTouchUp(id, {x, y}); }; }
Push Cancel(int id) { return [=](Input& in) { in.PushTouchCancel(id); }; }
Push Mouse(int button, bool down, float x, float y) {
  return [=](Input& in) { in.PushMouseButton(button, down, {x, y}); };
}
Push MouseMove(float x, float y) { return [=](Input& in) { in.PushMouseMove({x, y}); }; }
Push Focus(bool focused) { return [=](Input& in) { in.PushFocus(focused); }; }
Push MouseFinger(bool enabled) { return [=](Input& in) { in.SetMouseActsAsFinger(enabled); }; }

constexpr auto B = TouchPhase::Began;
constexpr auto M = TouchPhase::Moved;
constexpr auto S = TouchPhase::Stationary;
constexpr auto E = TouchPhase::Ended;
constexpr auto C = TouchPhase::Canceled;

class TouchPhases : public testing::TestWithParam<PhaseCase> {};

// Each case plays into one Input from its first frame to its last, so every frame depends on the
// state left by those before it.
TEST_P(TouchPhases, FollowTheFingerFrameByFrame) {
  Input input;
  const auto& frames = GetParam().frames;
  for (std::size_t f = 0; f < frames.size(); ++f) {
    for (const auto& push : frames[f].pushes) push(input);
    input.BeginFrame(1.0f / 60.0f);
    const auto& expected = frames[f].touches;
    // This has to stop the case on a mismatch, since GetTouch throws for an index beyond the
    // count.
    ASSERT_EQ(input.touchCount(), static_cast<int>(expected.size())) << "frame " << f;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const Touch& touch = input.GetTouch(static_cast<int>(i));
      SCOPED_TRACE("frame " + std::to_string(f) + " touch " + std::to_string(i));
      EXPECT_EQ(touch.fingerId, expected[i].fingerId);
      // Comparing names makes a failure print a readable phase. Wrapping one side in std::string
      // makes it a comparison of text, not of pointers.
      EXPECT_EQ(TouchPhaseName(touch.phase), std::string(TouchPhaseName(expected[i].phase)));
      // Exact equality is fine here because the tables use only small whole numbers, which floats
      // hold without rounding.
      EXPECT_EQ(touch.position, expected[i].position);
      EXPECT_EQ(touch.deltaPosition, expected[i].delta);
    }
  }
}

const glm::vec2 kNone{0.0f, 0.0f};

// Several moves in one frame become one: from (10, 20) through (15, 20) to (18, 24) gives delta
// (8, 4), not the last step (3, 4). A move to the same point stays Stationary. A finger shows one
// phase per frame, so a press and lift pushed together appear as Began, then Ended a frame later.
// In the same way, a lift followed by a new press shows Ended first and Began next. Ended and
// Canceled touches last one frame, and the remaining fingers keep their order.
INSTANTIATE_TEST_SUITE_P(
    Input, TouchPhases,
    testing::Values(
        PhaseCase{"DownHoldMoveUp",
                  {{{Down(4, 10, 20)}, {{4, B, {10, 20}, kNone}}},
                   {{}, {{4, S, {10, 20}, kNone}}},
                   {{Move(4, 15, 20), Move(4, 18, 24)}, {{4, M, {18, 24}, {8, 4}}}},
                   {{Move(4, 18, 24)}, {{4, S, {18, 24}, kNone}}},
                   {{Up(4, 19, 24)}, {{4, E, {19, 24}, {1, 0}}}},
                   {{}, {}}}},
        PhaseCase{"DownAndUpInOneFrameKeepsTheTap",
                  {{{Down(0, 5, 5), Up(0, 5, 5)}, {{0, B, {5, 5}, kNone}}},
                   {{}, {{0, E, {5, 5}, kNone}}},
                   {{}, {}}}},
        PhaseCase{"SameFingerLiftedAndPressedAgainInOneFrame",
                  {{{Down(0, 5, 5)}, {{0, B, {5, 5}, kNone}}},
                   {{Up(0, 5, 5), Down(0, 9, 9)}, {{0, E, {5, 5}, kNone}}},
                   {{}, {{0, B, {9, 9}, kNone}}},
                   {{}, {{0, S, {9, 9}, kNone}}}}},
        PhaseCase{"Cancel",
                  {{{Down(2, 1, 1)}, {{2, B, {1, 1}, kNone}}},
                   {{Cancel(2)}, {{2, C, {1, 1}, kNone}}},
                   {{Move(2, 3, 3)}, {}}}},
        PhaseCase{"FingersKeepTheirOrderWhenOneLifts",
                  {{{Down(3, 1, 1), Down(7, 2, 2), Down(9, 3, 3)},
                    {{3, B, {1, 1}, kNone}, {7, B, {2, 2}, kNone}, {9, B, {3, 3}, kNone}}},
                   {{Up(7, 2, 2)}, {{3, S, {1, 1}, kNone}, {7, E, {2, 2}, kNone}, {9, S, {3, 3}, kNone}}},
                   {{}, {{3, S, {1, 1}, kNone}, {9, S, {3, 3}, kNone}}}}},
        PhaseCase{"StrayMoveAndUpAreIgnored", {{{Move(1, 1, 1), Up(1, 1, 1)}, {}}}},
        PhaseCase{"LosingFocusCancelsEveryFinger",
                  {{{Down(0, 1, 1), Down(1, 2, 2)}, {{0, B, {1, 1}, kNone}, {1, B, {2, 2}, kNone}}},
                   {{Focus(false)}, {{0, C, {1, 1}, kNone}, {1, C, {2, 2}, kNone}}},
                   {{}, {}}}},
        PhaseCase{"MouseActsAsFingerZero",
                  {{{MouseMove(50, 50)}, {}},
                   {{Mouse(0, true, 60, 70)}, {{0, B, {60, 70}, kNone}}},
                   {{MouseMove(65, 70)}, {{0, M, {65, 70}, {5, 0}}}},
                   {{}, {{0, S, {65, 70}, kNone}}},
                   {{Mouse(0, false, 66, 71)}, {{0, E, {66, 71}, {1, 1}}}},
                   {{MouseMove(10, 10)}, {}}}},
        PhaseCase{"OnlyTheLeftButtonIsAFinger", {{{Mouse(1, true, 5, 5), Mouse(2, true, 5, 5)}, {}}}},
        PhaseCase{"MouseFingerSwitchedOff",
                  {{{MouseFinger(false), Mouse(0, true, 5, 5)}, {}}}},
        PhaseCase{"SwitchingTheMouseFingerOffWhileHeldCancelsIt",
                  {{{Mouse(0, true, 5, 5)}, {{0, B, {5, 5}, kNone}}},
                   {{MouseFinger(false)}, {{0, C, {5, 5}, kNone}}},
                   {{MouseMove(8, 8)}, {}}}}),
    [](const testing::TestParamInfo<PhaseCase>& info) { return info.param.name; });

// The finger that went down first acts as the left mouse button and sets the mouse position. The
// second finger must not disturb either of them.
TEST(InputTouch, FirstFingerDrivesTheMouse) {
  Input input;
  input.PushTouchDown(5, {30, 40});
  input.PushTouchDown(6, {90, 90});
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_EQ(input.mousePosition(), glm::vec2(30, 40));

  // The second finger's move is pushed first, yet the mouse must follow finger 5 to (35, 45) and
  // ignore (95, 95).
  input.PushTouchMove(6, {95, 95});
  input.PushTouchMove(5, {35, 45});
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.mousePosition(), glm::vec2(35, 45));

  input.PushTouchUp(5, {36, 46});
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  // The position given with the lift still counts, so the mouse ends at the release point and not
  // at the last move.
  EXPECT_EQ(input.mousePosition(), glm::vec2(36, 46));
}

// A second press raises tapCount only if it is both close to the first tap and soon after it. Each
// case uses a fresh Input, so no earlier tap can be counted.
TEST(InputTouch, QuickSecondTapNearTheFirstCountsTwo) {
  struct Case {
    const char* name;
    int framesBetween;
    glm::vec2 secondPoint;
    int expectedTapCount;
  };
  // The second press is seen framesBetween + 1 frames after the first. With 5 that is 6/60 = 0.1
  // s, and with 30 it is 31/60, about 0.52 s. The far case keeps the short wait and goes one pixel
  // past the limit, so each of the last two cases breaks one condition only.
  const Case cases[] = {
      {"near and soon", 5, {105, 100}, 2},
      {"too far", 5, {100 + Input::kMultiTapPixels + 1, 100}, 1},
      {"too late", 30, {100, 100}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input input;
    input.PushTouchDown(0, {100, 100});
    input.PushTouchUp(0, {100, 100});
    input.BeginFrame(1.0f / 60.0f);
    // These empty frames also let the first tap finish: its lift was pushed in the same frame as
    // its press and shows as Ended in the first of them.
    for (int i = 0; i < c.framesBetween; ++i) input.BeginFrame(1.0f / 60.0f);
    input.PushTouchDown(0, c.secondPoint);
    input.BeginFrame(1.0f / 60.0f);
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).tapCount, c.expectedTapCount);
  }
}

// The time adds up while the finger rests, and it starts again only after a frame in which the
// finger changed.
TEST(InputTouch, DeltaTimeIsTheTimeSinceTheFingerLastChanged) {
  Input input;
  input.PushTouchDown(0, {0, 0});
  input.BeginFrame(0.5f);
  // The 0.5 s frame that brought the press is not counted, because the finger has only just
  // appeared.
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.0f);
  input.BeginFrame(0.25f);
  input.BeginFrame(0.25f);
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.5f);
  input.PushTouchMove(0, {1, 0});
  input.BeginFrame(0.25f);
  // The frame with the move still reports the whole wait, 0.25 + 0.25 + 0.25 = 0.75. The count
  // restarts after it, so the next frame gives 0.25.
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.75f);
  input.BeginFrame(0.25f);
  EXPECT_FLOAT_EQ(input.GetTouch(0).deltaTime, 0.25f);
}

// Two fingers more than the limit are pressed, and the extra ones are dropped without an error.
// Valid indexes run from 0 to touchCount() - 1, so with a full hand kMaxTouches is the first bad
// one.
TEST(InputTouch, TenFingersAtMostAndBadIndexThrows) {
  Input input;
  for (int id = 0; id < Input::kMaxTouches + 2; ++id) input.PushTouchDown(id, {0, 0});
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_EQ(input.touchCount(), Input::kMaxTouches);
  EXPECT_EQ(input.touches().size(), static_cast<std::size_t>(Input::kMaxTouches));
  EXPECT_THROW(input.GetTouch(Input::kMaxTouches), std::out_of_range);
  EXPECT_THROW(input.GetTouch(-1), std::out_of_range);
}

}  // namespace
}  // namespace engine
