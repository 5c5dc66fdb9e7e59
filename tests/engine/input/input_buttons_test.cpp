// Keys, mouse buttons and the scroll wheel: held state and the one-frame edges.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace engine {
namespace {

// What Input should answer about one button after one BeginFrame; down and up are the edges, held
// is the lasting state.
struct Edge {
  bool held;
  bool down;
  bool up;
};

struct ButtonCase {
  std::string name;
  // The outer list has one entry per frame, the inner one the changes pushed before that frame
  // begins, in order. An empty inner list is a frame without input. It needs as many entries as
  // expected, which is read by the same index.
  std::vector<std::vector<bool>> pressesPerFrame;  // true = press, false = release
  std::vector<Edge> expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

class ButtonEdges : public testing::TestWithParam<ButtonCase> {};

// Keys and mouse buttons share their rules; run each case through both.
TEST_P(ButtonEdges, KeysAndMouseButtonsReportEachEdgeForOneFrame) {
  Input input;
  const auto& c = GetParam();
  for (std::size_t f = 0; f < c.pressesPerFrame.size(); ++f) {
    for (bool press : c.pressesPerFrame[f]) {
      // Everything for the frame is pushed before BeginFrame, so several changes to one button
      // compete for the same frame.
      ASSERT_TRUE(input.PushKey("Space", press));
      input.PushMouseButton(1, press, {0, 0});
    }
    input.BeginFrame(1.0f / 60.0f);
    SCOPED_TRACE("frame " + std::to_string(f));
    const Edge& e = c.expected[f];
    EXPECT_EQ(input.GetKey("Space"), e.held);
    EXPECT_EQ(input.GetKeyDown("Space"), e.down);
    EXPECT_EQ(input.GetKeyUp("Space"), e.up);
    EXPECT_EQ(input.GetMouseButton(1), e.held);
    EXPECT_EQ(input.GetMouseButtonDown(1), e.down);
    EXPECT_EQ(input.GetMouseButtonUp(1), e.up);
  }
}

// A frame shows at most one edge per button, and later changes wait. Press and release pushed
// together give held and down in frame 0, then up in frame 1. Release and press pushed together on
// a held button give up in frame 1 and down in frame 2, even though nothing is pushed in frame 2.
// Repeated presses make no new down edge.
INSTANTIATE_TEST_SUITE_P(
    Input, ButtonEdges,
    testing::Values(
        ButtonCase{"PressHoldRelease",
                   {{true}, {}, {false}, {}},
                   {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}}},
        ButtonCase{"PressAndReleaseInOneFrame",
                   {{true, false}, {}, {}},
                   {{true, true, false}, {false, false, true}, {false, false, false}}},
        ButtonCase{"ReleaseAndPressAgainInOneFrame",
                   {{true}, {false, true}, {}, {}},
                   {{true, true, false}, {false, false, true}, {true, true, false}, {true, false, false}}},
        ButtonCase{"RepeatedPressesAreOnePress",
                   {{true}, {true, true}, {false}},
                   {{true, true, false}, {true, false, false}, {false, false, true}}},
        ButtonCase{"ReleaseWithoutPressIsIgnored", {{false}}, {{false, false, false}}}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return info.param.name; });

TEST(InputKeys, KeysAreIndependentAndUnknownNamesAreNotKeys) {
  Input input;
  // PushKey returns false for a name it does not know, and names are case-sensitive: "Space" is a
  // key, "space" is not.
  EXPECT_FALSE(input.PushKey("Spacebar", true));
  EXPECT_FALSE(input.PushKey("space", true));
  ASSERT_TRUE(input.PushKey("Left", true));
  ASSERT_TRUE(input.PushKey("F12", true));
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_TRUE(input.GetKey("Left"));
  EXPECT_TRUE(input.GetKeyDown("F12"));
  EXPECT_FALSE(input.GetKey("Right"));
  EXPECT_FALSE(input.GetKey("Spacebar"));
  EXPECT_FALSE(input.GetMouseButton(7));
}

// No release is pushed here: the loss of focus alone must produce the up edges for both the key
// and the mouse button.
TEST(InputKeys, LosingFocusReleasesHeldKeysAndButtons) {
  Input input;
  input.PushKey("A", true);
  input.PushMouseButton(0, true, {3, 3});
  input.BeginFrame(1.0f / 60.0f);
  input.PushFocus(false);
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_FALSE(input.hasFocus());
  EXPECT_TRUE(input.GetKeyUp("A"));
  EXPECT_FALSE(input.GetKey("A"));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  // The left mouse button also acts as a touch. Losing focus ends that touch as Canceled rather
  // than Ended, so a game can tell it from a real lift.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);

  // The mouse finger was let go with focus: a new press is a new finger.
  input.PushFocus(true);
  input.PushMouseButton(0, true, {4, 4});
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_TRUE(input.hasFocus());
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
}

// A platform that runs no frames while the window is away hands both changes over at once;
// the game must still hear that focus was lost, for one frame only.
TEST(InputKeys, FocusLostAndRegainedBetweenFramesIsStillReported) {
  Input input;
  input.PushFocus(false);
  input.PushFocus(true);
  input.BeginFrame(1.0f / 60.0f);
  // hasFocus gives the final state while focusLostThisFrame remembers the loss, so both are true
  // in this frame.
  EXPECT_TRUE(input.hasFocus());
  EXPECT_TRUE(input.focusLostThisFrame());
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_FALSE(input.focusLostThisFrame());
}

TEST(InputScroll, WheelClicksAddUpWithinAFrameAndLastOneFrame) {
  Input input;
  input.PushScroll({0, 1});
  input.PushScroll({0.5f, 2});
  input.BeginFrame(1.0f / 60.0f);
  // The two pushes add up per axis, 0 + 0.5 and 1 + 2; the next BeginFrame has nothing pushed and
  // must go back to zero.
  EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0.5f, 3));
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_EQ(input.mouseScrollDelta(), glm::vec2(0, 0));
}

}  // namespace
}  // namespace engine
