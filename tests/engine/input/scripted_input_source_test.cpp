// A script played into Input: the right finger, key and quit at the right frames, with
// the script's top-left fractions turned into bottom-left pixels.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/scripted_input_source.h"

namespace engine {
namespace {

// Builds a source for a screen 720 wide and 1280 high, the size behind the pixel values expected
// below. A script that does not parse has its message recorded first; std::get then throws, so no
// source is made from it.
ScriptedInputSource SourceFor(const char* text) {
  auto parsed = InputScript::Parse(text);
  if (auto* error = std::get_if<ParseError>(&parsed)) ADD_FAILURE() << error->message;
  return ScriptedInputSource(std::get<InputScript>(std::move(parsed)), 720, 1280);
}

// What a game would see in one frame. With touchCount 0, phase and position keep these defaults
// and say nothing about a touch.
struct FrameSeen {
  int touchCount = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0, 0};
  bool keyDown = false;
  bool keyUp = false;
  bool quit = false;
};

// Runs frames from 0 in the order a game would: Feed pushes the script's events, BeginFrame turns
// them into this frame's state, and then the state is read. Reading before BeginFrame would show
// the previous frame. The source is taken by reference so that the caller can still ask whether it
// finished.
std::vector<FrameSeen> PlayFrames(ScriptedInputSource& source, int frames) {
  Input input;
  std::vector<FrameSeen> seen;
  for (int frame = 0; frame < frames; ++frame) {
    FrameSeen now;
    now.quit = source.Feed(input, frame);
    input.BeginFrame(1.0f / 60.0f);
    now.touchCount = input.touchCount();
    if (now.touchCount > 0) {
      now.phase = input.GetTouch(0).phase;
      now.position = input.GetTouch(0).position;
      EXPECT_EQ(input.GetTouch(0).fingerId, ScriptedInputSource::kFingerId);
      // The scripted finger must also move the mouse position, so code that reads the mouse sees
      // the same point.
      EXPECT_EQ(input.mousePosition(), now.position) << "frame " << frame;
    }
    now.keyDown = input.GetKeyDown("Space");
    now.keyUp = input.GetKeyUp("Space");
    seen.push_back(now);
  }
  return seen;
}

TEST(ScriptedInputSource, PlaysTouchesAtTheirFramesWithYFlipped) {
  auto source = SourceFor(
      "1 touch down 0.25 0.25\n"
      "3 touch move 0.5 0\n"
      "4 touch up\n");
  // Y is flipped against the height: 0.25 0.25 becomes 0.25 * 720 = 180 and (1 - 0.25) * 1280 =
  // 960, and 0.5 0 becomes 360 and 1280. Frame 2 has no line in the script, so the finger rests as
  // Stationary. The lift in frame 4 keeps the last position, and the touch is gone in frame 5.
  const auto seen = PlayFrames(source, 6);
  const struct {
    int count;
    TouchPhase phase;
    glm::vec2 position;
  } expected[] = {
      {0, TouchPhase::Began, {0, 0}},
      {1, TouchPhase::Began, {180, 960}},
      {1, TouchPhase::Stationary, {180, 960}},
      {1, TouchPhase::Moved, {360, 1280}},
      {1, TouchPhase::Ended, {360, 1280}},
      {0, TouchPhase::Began, {0, 0}},
  };
  for (std::size_t f = 0; f < seen.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    ASSERT_EQ(seen[f].touchCount, expected[f].count);
    if (expected[f].count == 0) continue;
    EXPECT_EQ(seen[f].phase, expected[f].phase);
    EXPECT_EQ(seen[f].position, expected[f].position);
  }
  EXPECT_TRUE(source.finished());
}

TEST(ScriptedInputSource, TapPressesThenLiftsOnTheNextFrame) {
  auto source = SourceFor("2 tap 0.5 0.75\n3 touch down 0 0\n");
  const auto seen = PlayFrames(source, 5);
  EXPECT_EQ(seen[1].touchCount, 0);
  ASSERT_EQ(seen[2].touchCount, 1);
  EXPECT_EQ(seen[2].phase, TouchPhase::Began);
  // 0.5 * 720 = 360 and (1 - 0.75) * 1280 = 320; the lift one frame later, which the script does
  // not write, stays at this point.
  EXPECT_EQ(seen[2].position, glm::vec2(360, 320));
  EXPECT_EQ(seen[3].phase, TouchPhase::Ended);
  EXPECT_EQ(seen[3].position, glm::vec2(360, 320));
  // The press written for frame 3 waits for the tap's lift to be seen.
  EXPECT_EQ(seen[4].phase, TouchPhase::Began);
  EXPECT_EQ(seen[4].position, glm::vec2(0, 1280));
}

TEST(ScriptedInputSource, KeysAndQuitHappenAtTheirFramesOnly) {
  auto source = SourceFor("1 key down Space\n2 key up Space\n3 quit\n");
  const auto seen = PlayFrames(source, 5);
  // Each list has one true entry: the edges and the quit answer must not linger in the frames
  // after their event.
  const bool downs[] = {false, true, false, false, false};
  const bool ups[] = {false, false, true, false, false};
  const bool quits[] = {false, false, false, true, false};
  for (std::size_t f = 0; f < seen.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_EQ(seen[f].keyDown, downs[f]);
    EXPECT_EQ(seen[f].keyUp, ups[f]);
    EXPECT_EQ(seen[f].quit, quits[f]);
  }
}

TEST(ScriptedInputSource, SkippedFramesAreCaughtUpInOrder) {
  auto source = SourceFor("1 tap 0 0\n2 key down Space\n3 quit\n");
  Input input;
  // One call for frame 10 takes in the events of frames 1, 2 and 3 and reports the quit among
  // them.
  EXPECT_TRUE(source.Feed(input, 10));
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_TRUE(input.GetKeyDown("Space"));
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(source.finished());
  // No further Feed is made: the tap's lift is already with Input, which held it back so that the
  // press could be seen for a frame first.
  input.BeginFrame(1.0f / 60.0f);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
}

TEST(ScriptedInputSource, TwoFingersPinchAndTheWheelTurns) {
  auto source = SourceFor(
      "0 touch down 0.25 0.5\n"
      "1 touch 1 down 0.75 0.5\n"
      "2 touch 1 move 1 0.5\n"
      "3 touch 1 up\n"
      "4 wheel 2\n"
      "4 wheel 1\n"
      "5 wheel -1\n");
  Input input;
  const struct {
    int count;
    // X 0.75 becomes 540 and X 1 becomes 720, both at half height, 640. In frame 3 the lifted
    // finger still counts, with phase Ended, and it is gone in frame 4.
    glm::vec2 second;      // finger 1, while down
    // Compared only while two fingers are listed; Began in the other rows is filler.
    TouchPhase phase;
    float axis;
  } expected[] = {
      {1, {0, 0}, TouchPhase::Began, 0.0f},
      {2, {540, 640}, TouchPhase::Began, 0.0f},
      {2, {720, 640}, TouchPhase::Moved, 0.0f},
      {2, {720, 640}, TouchPhase::Ended, 0.0f},
      {1, {0, 0}, TouchPhase::Began, 0.3f},
      {1, {0, 0}, TouchPhase::Began, -0.1f},
      {1, {0, 0}, TouchPhase::Began, 0.0f},
  };
  for (int frame = 0; frame < static_cast<int>(std::size(expected)); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    (void)source.Feed(input, frame);
    input.BeginFrame(1.0f / 60.0f);
    const auto& want = expected[frame];
    ASSERT_EQ(input.touchCount(), want.count);
    // The first finger stays the pointer the mouse follows while the second comes and goes.
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.mousePosition(), glm::vec2(180, 640));
    if (want.count == 2) {
      EXPECT_EQ(input.GetTouch(1).fingerId, 1);
      EXPECT_EQ(input.GetTouch(1).position, want.second);
      EXPECT_EQ(input.GetTouch(1).phase, want.phase);
    }
    // Each wheel click is worth 0.1 on this axis: the two lines of frame 4 add up to 3 clicks, or
    // 0.3, and frame 6 has none and returns to 0.
    EXPECT_FLOAT_EQ(input.GetAxis("Mouse ScrollWheel"), want.axis);
    // Finger 1 moves in frame 2, but the mouse follows finger 0, which stays still, so the axis
    // must not pick up that movement.
    EXPECT_EQ(input.GetAxis("Mouse X"), 0.0f);
  }
}

}  // namespace
}  // namespace engine
