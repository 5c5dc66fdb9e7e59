// Reading input scripts: a good one in full, and each kind of mistake with its message.
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/input/input_script.h"

namespace engine {
namespace {

using Kind = ScriptEvent::Kind;
using namespace std::string_view_literals;

// Unwraps a good script, or records the parse message as a failure and hands back an empty script
// so that the caller can go on without a throw. The reference points into the variant passed in,
// so that variant must outlive its use: callers keep it in a local or finish with it in the same
// expression.
const InputScript& Parsed(const std::variant<InputScript, ParseError>& result) {
  if (const auto* error = std::get_if<ParseError>(&result)) ADD_FAILURE() << error->message;
  static const InputScript empty;
  const auto* script = std::get_if<InputScript>(&result);
  return script ? *script : empty;
}

TEST(InputScript, ReadsEveryKindOfLine) {
  const auto result = InputScript::Parse(
      "# garage, then a short race\n"
      "\n"
      "0 tap 0.5 0.25   # the start button\r\n"
      "3 touch down 0 1\n"
      "  3 touch move 1 0\n"
      "4\ttouch up\n"
      "4 key down Left\n"
      "10 key up Left\n"
      "10 focus out\n"
      "12 focus in\n"
      "12 quit");
  const auto& events = Parsed(result).events();
  ASSERT_EQ(events.size(), 9u);
  const struct {
    int frame;
    Kind kind;
    glm::vec2 point;
    std::string_view key;
    int line;
  } expected[] = {
      {0, Kind::Tap, {0.5f, 0.25f}, "", 3},   {3, Kind::TouchDown, {0, 1}, "", 4},
      {3, Kind::TouchMove, {1, 0}, "", 5},    {4, Kind::TouchUp, {0, 0}, "", 6},
      {4, Kind::KeyDown, {0, 0}, "Left", 7},  {10, Kind::KeyUp, {0, 0}, "Left", 8},
      {10, Kind::FocusOut, {0, 0}, "", 9},    {12, Kind::FocusIn, {0, 0}, "", 10},
      {12, Kind::Quit, {0, 0}, "", 11},
  };
  // The point and key of an event that has none are expected as zero and empty, so each field is
  // compared for each kind.
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].frame, expected[i].frame);
    EXPECT_EQ(events[i].kind, expected[i].kind);
    EXPECT_EQ(events[i].point, expected[i].point);
    EXPECT_EQ(events[i].key, expected[i].key);
    EXPECT_EQ(events[i].line, expected[i].line);
  }
}

TEST(InputScript, ReadsASecondFingerAndTheWheel) {
  const auto result = InputScript::Parse(
      "0 touch down 0.4 0.5\n"
      "1 touch 1 down 0.6 0.5\n"
      "2 touch 1 move 0.8 0.5\n"
      "2 touch 0 move 0.2 0.5\n"
      "3 touch 1 up\n"
      "3 tap 0.5 0.5 # no: finger 0 is still down\n");
  const auto* error = std::get_if<ParseError>(&result);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, 6);
  EXPECT_NE(error->message.find("the finger is already down"), std::string::npos) << error->message;

  const auto pinch = InputScript::Parse(
      "0 touch down 0.4 0.5\n"
      "1 touch 1 down 0.6 0.5\n"
      "2 touch 1 move 0.8 0.25\n"
      "3 touch 1 up\n"
      "3 touch up\n"
      "4 wheel -2.5\n"
      "4 tap 0.5 0.5\n"
      "4 touch 9 down 1 1\n");
  const auto& events = Parsed(pinch).events();
  const struct {
    Kind kind;
    // Finger 0 stands for a touch line that names no finger, and it is also the value for taps and
    // wheel events.
    int finger;
    glm::vec2 point;
    float wheel;
  } expected[] = {
      {Kind::TouchDown, 0, {0.4f, 0.5f}, 0}, {Kind::TouchDown, 1, {0.6f, 0.5f}, 0},
      {Kind::TouchMove, 1, {0.8f, 0.25f}, 0}, {Kind::TouchUp, 1, {0, 0}, 0},
      {Kind::TouchUp, 0, {0, 0}, 0},          {Kind::Wheel, 0, {0, 0}, -2.5f},
      {Kind::Tap, 0, {0.5f, 0.5f}, 0},        {Kind::TouchDown, 9, {1, 1}, 0},
  };
  // Stops on a size mismatch, since the loop indexes expected by the position of each event read.
  ASSERT_EQ(events.size(), std::size(expected));
  for (std::size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, expected[i].kind);
    EXPECT_EQ(events[i].finger, expected[i].finger);
    EXPECT_EQ(events[i].point, expected[i].point);
    EXPECT_EQ(events[i].wheel, expected[i].wheel);
  }
}

TEST(InputScript, EmptyOrCommentOnlyScriptHasNoEvents) {
  EXPECT_TRUE(Parsed(InputScript::Parse("")).events().empty());
  EXPECT_TRUE(Parsed(InputScript::Parse("# nothing\n   \n")).events().empty());
}

// Some editors start a UTF-8 file with a byte-order mark; a script saved by one still reads.
TEST(InputScript, SkipsAByteOrderMarkAtTheStart) {
  // The literal is split after the mark because a hex escape takes in every hex digit that
  // follows: "\xBF3" would be read as one escape that swallows the frame number.
  const auto result = InputScript::Parse("\xEF\xBB\xBF" "3 tap 0.5 1.000\r\n4 wheel -2\n");
  const auto& events = Parsed(result).events();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].point, glm::vec2(0.5f, 1.0f));
  EXPECT_EQ(events[1].wheel, -2.0f);
}

// One faulty script and the complaint it must cause. The text is a string_view so that a case can
// carry a NUL byte; line counts from 1.
struct BadScript {
  std::string_view text;
  int line;
  const char* message;  // a fragment of the expected message
};

// Names a failing case by its script text, in place of the default dump of bytes.
void PrintTo(const BadScript& c, std::ostream* out) { *out << c.text; }

class BadInputScript : public testing::TestWithParam<BadScript> {};

TEST_P(BadInputScript, NamesTheLineTheTextAndWhatWasExpected) {
  const auto result = InputScript::Parse(GetParam().text);
  const auto* error = std::get_if<ParseError>(&result);
  ASSERT_NE(error, nullptr) << "accepted: " << GetParam().text;
  // The line, the fragment and the prefix are checked apart, so a message with the right words but
  // the wrong line still fails.
  EXPECT_EQ(error->line, GetParam().line);
  EXPECT_NE(error->message.find(GetParam().message), std::string::npos) << error->message;
  // rfind with position 0 can match at the very start alone, which makes this a prefix check.
  EXPECT_EQ(error->message.rfind("input script line " + std::to_string(GetParam().line) + ": ", 0), 0u)
      << error->message;
  // The message goes to a terminal: bytes from the file are shown escaped, never raw.
  for (const char c : error->message) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error->message;
}

// Columns count bytes from 1: "7 tap 0.5" is nine bytes, so the vertical tab after it is at column
// 10. A \r is refused here because no \n follows it. The NUL case needs the sv suffix, or the text
// would end at the NUL. In the "caf" case the valid UTF-8 letter is shown as it is and the stray
// \xff is escaped. 1.0000000000000000001 would round to 1 as a float, yet must count as outside.
// The frame number 2147483647 is refused although it fits a 32-bit int.
INSTANTIATE_TEST_SUITE_P(
    Input, BadInputScript,
    testing::Values(
        BadScript{"1 tap 0.5 0.5\n\n# ok so far\n5 touch down 0.1 0.1\n6 touch move 0.2 0.2\n7 touch up\n"
                  "8 touch slide 0.5 0.5",
                  7, "'8 touch slide 0.5 0.5': expected down, move or up"},
        BadScript{"touch down 0.5 0.5", 1, "expected a frame number"},
        BadScript{"-1 quit", 1, "expected a frame number"},
        BadScript{"1.5 quit", 1, "expected a frame number"},
        BadScript{"99999999999 quit", 1, "expected a frame number"},
        BadScript{"2147483647 tap 0 0", 1, "expected a frame number"},
        BadScript{"7", 1, "expected touch, key, tap, wheel, focus or quit after the frame number"},
        BadScript{"7 swipe", 1, "'7 swipe': expected touch, key, tap, wheel, focus or quit"},
        BadScript{"7 focus", 1, "expected out or in after focus"},
        BadScript{"7 focus in now", 1, "unexpected 'now' after the event"},
        BadScript{"7 touch", 1, "expected down, move or up"},
        BadScript{"7 tap 0.5", 1, "expected X and Y"},
        BadScript{"7 tap 0.5 abc", 1, "'abc' is not a number"},
        BadScript{"7 tap 0.5x 0.5", 1, "'0.5x' is not a number"},
        BadScript{"7 tap 1.5 0.5", 1, "X 1.5 is outside 0..1"},
        BadScript{"7 tap 0.5 -0.1", 1, "Y -0.1 is outside 0..1"},
        BadScript{"7 tap nan 0.5", 1, "'nan' is not a number"},
        // Numbers are plain decimals, read as they show: no other base, exponent or rounding in.
        BadScript{"7 tap 0x1p-1 0.5", 1, "'0x1p-1' is not a number"},
        BadScript{"7 tap 1e-400 0.5", 1, "'1e-400' is not a number"},
        BadScript{"7 tap +0.5 0.5", 1, "'+0.5' is not a number"},
        BadScript{"7 tap 1.0000000000000000001 0.5", 1, "X 1.0000000000000000001 is outside 0..1"},
        BadScript{"7 tap -0 0.5", 1, "X -0 is outside 0..1"},
        // Only spaces and tabs separate words; other control bytes are shown escaped and whole.
        BadScript{"7 tap 0.5\v0.5", 1, "'7 tap 0.5\\x0b0.5': byte \\x0b at column 10 is a control character"},
        BadScript{"7 tap 0.5 0.5\r8 quit", 1, "byte \\x0d at column 14"},
        BadScript{"1 quit\n7 key down\x1b[2J # clear", 2, "'7 key down\\x1b[2J # clear'"},
        BadScript{"7 tap 0.5\0 0.5 # after the NUL"sv, 1,
                  "'7 tap 0.5\\x00 0.5 # after the NUL': byte \\x00 at column 10"},
        BadScript{"7 key down caf\xc3\xa9\xff", 1, "unknown key 'caf\xc3\xa9\\xff'"},
        BadScript{"7 key press A", 1, "expected down or up"},
        BadScript{"7 key down", 1, "expected a key name"},
        BadScript{"7 key down Shift", 1, "unknown key 'Shift'"},
        BadScript{"7 quit now", 1, "unexpected 'now' after the event"},
        BadScript{"7 touch up 0.5 0.5", 1, "unexpected '0.5'"},
        BadScript{"5 quit\n4 quit", 2, "frame 4 comes after frame 5"},
        BadScript{"5 touch move 0.5 0.5", 1, "no finger is down"},
        BadScript{"5 touch up", 1, "no finger is down"},
        BadScript{"5 touch down 0 0\n6 tap 0 0", 2, "the finger is already down"},
        BadScript{"5 tap 0 0\n5 touch move 0 0", 2, "still down from the tap on line 1"},
        BadScript{"5 tap 0 0\n6 touch up", 2, "no finger is down"},
        BadScript{"5 touch 10 down 0 0", 1, "finger 10 is not one of 0 to 9"},
        BadScript{"5 touch down 0 0\n6 touch -1 up", 2, "'6 touch -1 up': expected down, move or up"},
        BadScript{"5 touch 1", 1, "expected down, move or up"},
        BadScript{"5 touch 1 down 0.5", 1, "expected X and Y"},
        BadScript{"5 touch 1 up 0.5", 1, "unexpected '0.5'"},
        BadScript{"5 touch down 0 0\n6 touch 1 move 0 0", 2, "finger 1 is not down (start with touch 1 down)"},
        BadScript{"5 touch 1 down 0 0\n6 touch 1 down 0 0", 2, "finger 1 is already down"},
        BadScript{"5 wheel", 1, "expected DY"},
        BadScript{"5 wheel up", 1, "'up' is not a number"},
        BadScript{"5 wheel inf", 1, "'inf' is not a number"},
        BadScript{"5 wheel 1e3", 1, "'1e3' is not a number"},
        BadScript{"5 wheel -1000.5", 1, "wheel clicks -1000.5 are outside -1000 to 1000"},
        BadScript{"5 wheel 1 2", 1, "unexpected '2'"}));

// A tap occupies its finger for its own frame and frees it before the next, so frames 5, 6 and 7
// can each press again. The table above holds the opposite case, a touch move in the same frame as
// a tap. Three events come out because the lift is not an event of its own.
TEST(InputScript, TapLiftsBeforeTheNextFrameIsRead) {
  EXPECT_EQ(Parsed(InputScript::Parse("5 tap 0 0\n6 tap 1 1\n7 touch down 0 0")).events().size(), 3u);
}

TEST(InputScript, LoadsAFileOrSaysWhyNot) {
  const std::string path = testing::TempDir() + "input_script_test.txt";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(path) << "2 tap 0.5 0.5\n3 quit\n";
  EXPECT_EQ(Parsed(InputScript::Load(path)).events().size(), 2u);
  // Removing the file lets the same path serve as the missing file in the next step.
  std::remove(path.c_str());

  const auto missing = InputScript::Load(path);
  const auto* error = std::get_if<ParseError>(&missing);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, 0);
  EXPECT_NE(error->message.find("cannot read input script '" + path + "'"), std::string::npos);

  // A device that never ends stops at the size limit instead of filling the memory.
  const auto endless = InputScript::Load("/dev/zero");
  error = std::get_if<ParseError>(&endless);
  ASSERT_NE(error, nullptr);
  EXPECT_EQ(error->line, 0);
  EXPECT_NE(error->message.find("'/dev/zero' is larger than 16 MiB"), std::string::npos) << error->message;
}

}  // namespace
}  // namespace engine
