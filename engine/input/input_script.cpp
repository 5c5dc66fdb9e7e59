// Reading input scripts. Sections, in order: limits; words and numbers (plain decimals,
// screen fractions, finger numbers); the parser, line by line (touches, the wheel, keys,
// finger checks); Parse and Load.
#include "engine/input/input_script.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "engine/core/printable_text.h"
#include "engine/core/whole_file.h"
#include "engine/input/key_names.h"

namespace engine {
namespace {

// Far beyond any run (about six months of frames), and leaves room to count a tap's lift.
constexpr int kLastFrame = 999999999;
constexpr std::string_view kCoordinatesExpected = "expected X and Y, fractions of the screen from 0 to 1";
// A wheel turned further in one frame is a typing slip, not a scroll.
constexpr int kMostWheelClicks = 1000;
// A script is a few short lines a frame; this is some hours of dense input, and it stops a
// device that never ends (--input /dev/zero) at once.
constexpr std::size_t kMostScriptBytes = 16u << 20;
// A UTF-8 byte-order mark that some editors put at the start of a file.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// "'WORD' is not a number: EXPECTED". Appended piece by piece: a quote literal added to a
// string temporary sets off a false overflow warning in optimised builds of GCC 12.
std::string NotANumber(std::string_view word, std::string_view expected) {
  std::string message(1, '\'');
  message.append(word).append("' is not a number: ").append(expected);
  return message;
}

// Words are separated by spaces and tabs only; a line may end in a carriage return.
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// A script is plain text: any other control byte (a vertical tab, an escape, a NUL) is a
// mistake, reported rather than read as a separator or a part of a word.
std::size_t FindControlByte(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    if ((byte < 0x20 && byte != '\t') || byte == 0x7f) return i;
  }
  return std::string_view::npos;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The words are views into text, not copies, so they last only as long as the buffer behind it.
std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    while (start < text.size() && IsSpace(text[start])) ++start;
    std::size_t end = start;
    while (end < text.size() && !IsSpace(text[end])) ++end;
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

std::optional<int> ParseFrame(std::string_view word) {
  if (word.empty() || word.front() == '-') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || value < 0 || value > kLastFrame)
    return std::nullopt;
  return value;
}

// A plain decimal: an optional minus, digits, and optionally a point and more digits. No
// exponent, base prefix, infinity or leading plus: nothing that reads as a different number
// than it shows.
bool IsPlainDecimal(std::string_view word) {
  if (!word.empty() && word.front() == '-') word.remove_prefix(1);
  const std::size_t point = word.find('.');
  const std::string_view whole = word.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view("0") : word.substr(point + 1);
  const auto digits = [](std::string_view part) {
    return !part.empty() && std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  return digits(whole) && digits(fraction);
}

// strtod rather than from_chars: the browser build's library has no floating-point from_chars.
std::optional<double> ParseNumber(std::string_view word) {
  if (!IsPlainDecimal(word)) return std::nullopt;
  const std::string copy(word);
  return std::strtod(copy.c_str(), nullptr);
}

// A plain decimal from 0 to 1 judged by its digits, so that 1.0000000001 is not rounded into
// the screen.
bool IsFraction(std::string_view word) {
  const std::string_view whole = word.substr(0, word.find('.'));
  if (whole == "0") return true;
  if (whole != "1") return false;
  const std::string_view fraction = word.substr(whole.size() + (word.size() > whole.size() ? 1 : 0));
  return std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; });
}

// A finger number: one or two plain digits, so that `touch 1 down` reads as finger 1 while
// `touch down` keeps meaning finger 0. No sign: finger -1 would name no finger at all.
std::optional<int> ParseFinger(std::string_view word) {
  if (word.empty() || word.size() > 2 || word.front() == '-') return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// Reads one script, keeping track of each finger so that a move without a press is
// reported where it is written rather than discovered as odd behaviour in a run.
class Parser {
 public:
  std::optional<ParseError> ReadLine(int lineNumber, std::string_view rawLine);
  std::vector<ScriptEvent> TakeEvents() { return std::move(events_); }

 private:
  std::optional<std::string> ReadEvent(int frame, const std::vector<std::string_view>& words);
  std::optional<std::string> ReadTouch(ScriptEvent& event, const std::vector<std::string_view>& words);
  std::optional<std::string> ReadKey(ScriptEvent& event, const std::vector<std::string_view>& words);
  std::optional<std::string> ReadPoint(ScriptEvent& event, const std::vector<std::string_view>& words,
                                       std::size_t first);
  std::optional<std::string> ReadWheel(ScriptEvent& event, const std::vector<std::string_view>& words);
  std::optional<std::string> CheckFinger(const ScriptEvent& event);

  std::vector<ScriptEvent> events_;
  int lastFrame_ = 0;
  int currentLine_ = 0;
  std::array<bool, ScriptEvent::kFingerCount> fingerDown_{};
  int tapLiftFrame_ = -1;  // the tap's finger is always finger 0
  int tapLine_ = 0;
};

std::optional<ParseError> Parser::ReadLine(int lineNumber, std::string_view rawLine) {
  if (!rawLine.empty() && rawLine.back() == '\r') rawLine.remove_suffix(1);
  std::string_view content = Trim(rawLine.substr(0, rawLine.find('#')));
  const std::vector<std::string_view> words = SplitWords(content);
  currentLine_ = lineNumber;

  std::optional<std::string> problem;
  const std::optional<int> frame = words.empty() ? std::nullopt : ParseFrame(words[0]);
  if (const std::size_t control = FindControlByte(rawLine); control != std::string_view::npos) {
    content = Trim(rawLine);
    problem = "byte " + Printable(rawLine.substr(control, 1)) + " at column " + std::to_string(control + 1) +
              " is a control character; a script is plain text, its words separated by spaces or tabs";
  } else if (words.empty()) {
    return std::nullopt;
  } else if (!frame)
    problem = "expected a frame number (a whole number from 0 to " + std::to_string(kLastFrame) + ") first";
  else if (*frame < lastFrame_)
    problem = "frame " + std::to_string(*frame) + " comes after frame " + std::to_string(lastFrame_) +
              ": frames must not go backwards";
  else
    problem = ReadEvent(*frame, words);
  if (!problem) return std::nullopt;
  return ParseError{lineNumber, "input script line " + std::to_string(lineNumber) + ": '" + Printable(content, 120) +
                                    "': " + Printable(*problem, 400)};
}

std::optional<std::string> Parser::ReadEvent(int frame, const std::vector<std::string_view>& words) {
  if (words.size() < 2) return "expected touch, key, tap, wheel, focus or quit after the frame number";
  ScriptEvent event;
  event.frame = frame;
  event.line = currentLine_;
  std::optional<std::string> problem;
  std::size_t used = 2;
  if (words[1] == "touch") {
    problem = ReadTouch(event, words);
    const std::size_t numbered = words.size() > 2 && ParseFinger(words[2]) ? 1 : 0;
    used = (event.kind == ScriptEvent::Kind::TouchUp ? 3 : 5) + numbered;
  } else if (words[1] == "key") {
    problem = ReadKey(event, words);
    used = 4;
  } else if (words[1] == "tap") {
    event.kind = ScriptEvent::Kind::Tap;
    problem = ReadPoint(event, words, 2);
    used = 4;
  } else if (words[1] == "wheel") {
    problem = ReadWheel(event, words);
    used = 3;
  } else if (words[1] == "focus") {
    const std::string_view change = words.size() > 2 ? words[2] : std::string_view();
    if (change != "out" && change != "in") return "expected out or in after focus";
    event.kind = change == "out" ? ScriptEvent::Kind::FocusOut : ScriptEvent::Kind::FocusIn;
    used = 3;
  } else if (words[1] == "quit") {
    event.kind = ScriptEvent::Kind::Quit;
  } else {
    return "expected touch, key, tap, wheel, focus or quit";
  }
  if (problem) return problem;
  if (words.size() > used) return "unexpected '" + std::string(words[used]) + "' after the event";
  if (auto fingerProblem = CheckFinger(event)) return fingerProblem;
  lastFrame_ = frame;
  events_.push_back(event);
  return std::nullopt;
}

std::optional<std::string> Parser::ReadTouch(ScriptEvent& event, const std::vector<std::string_view>& words) {
  std::size_t next = 2;
  if (const std::optional<int> finger = words.size() > next ? ParseFinger(words[next]) : std::nullopt) {
    if (*finger >= ScriptEvent::kFingerCount)
      return "finger " + std::string(words[next]) + " is not one of 0 to " +
             std::to_string(ScriptEvent::kFingerCount - 1);
    event.finger = *finger;
    ++next;
  }
  const std::string_view action = words.size() > next ? words[next] : std::string_view();
  if (action == "up") {
    event.kind = ScriptEvent::Kind::TouchUp;
    return std::nullopt;
  }
  if (action != "down" && action != "move") return "expected down, move or up";
  event.kind = action == "down" ? ScriptEvent::Kind::TouchDown : ScriptEvent::Kind::TouchMove;
  return ReadPoint(event, words, next + 1);
}

std::optional<std::string> Parser::ReadWheel(ScriptEvent& event, const std::vector<std::string_view>& words) {
  event.kind = ScriptEvent::Kind::Wheel;
  constexpr std::string_view kClicksExpected = "expected DY, wheel clicks (positive scrolls up)";
  if (words.size() < 3) return std::string(kClicksExpected);
  const std::optional<double> clicks = ParseNumber(words[2]);
  if (!clicks) return NotANumber(words[2], kClicksExpected);
  if (!(std::fabs(*clicks) <= kMostWheelClicks))
    return "wheel clicks " + std::string(words[2]) + " are outside -" + std::to_string(kMostWheelClicks) + " to " +
           std::to_string(kMostWheelClicks);
  event.wheel = static_cast<float>(*clicks);
  return std::nullopt;
}

std::optional<std::string> Parser::ReadKey(ScriptEvent& event, const std::vector<std::string_view>& words) {
  const std::string_view action = words.size() > 2 ? words[2] : std::string_view();
  if (action != "down" && action != "up") return "expected down or up";
  event.kind = action == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
  if (words.size() < 4) return "expected a key name";
  const int key = KeyIndex(words[3]);
  if (key < 0) return "unknown key '" + std::string(words[3]) + "' (keys are named like Space, Left, A, 7, F1)";
  // The event points at the static name table, not at the script text, which Load frees when it
  // returns.
  event.key = KeyNames()[static_cast<std::size_t>(key)];
  return std::nullopt;
}

std::optional<std::string> Parser::ReadPoint(ScriptEvent& event, const std::vector<std::string_view>& words,
                                             std::size_t first) {
  if (words.size() < first + 2) return std::string(kCoordinatesExpected);
  float coordinates[2] = {0.0f, 0.0f};
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string_view word = words[first + i];
    const std::optional<double> value = ParseNumber(word);
    if (!value) return NotANumber(word, kCoordinatesExpected);
    if (!IsFraction(word)) return std::string(i == 0 ? "X " : "Y ") + std::string(word) + " is outside 0..1";
    coordinates[i] = static_cast<float>(*value);
  }
  event.point = {coordinates[0], coordinates[1]};
  return std::nullopt;
}

std::optional<std::string> Parser::CheckFinger(const ScriptEvent& event) {
  using Kind = ScriptEvent::Kind;
  const bool touchesFinger = event.kind == Kind::TouchDown || event.kind == Kind::TouchMove ||
                             event.kind == Kind::TouchUp || event.kind == Kind::Tap;
  if (!touchesFinger) return std::nullopt;
  if (tapLiftFrame_ >= 0 && event.finger == 0) {
    if (event.frame < tapLiftFrame_)
      return "the finger is still down from the tap on line " + std::to_string(tapLine_) +
             " until the next frame";
    fingerDown_[0] = false;
    tapLiftFrame_ = -1;
  }
  const bool presses = event.kind == Kind::TouchDown || event.kind == Kind::Tap;
  bool& down = fingerDown_[static_cast<std::size_t>(event.finger)];
  const std::string finger = event.finger == 0 ? "the finger" : "finger " + std::to_string(event.finger);
  if (presses && down) return finger + " is already down (lift it with touch up first)";
  if (!presses && !down)
    return event.finger == 0 ? std::string("no finger is down (start with touch down)")
                             : finger + " is not down (start with touch " + std::to_string(event.finger) + " down)";
  down = event.kind != Kind::TouchUp;
  if (event.kind == Kind::Tap) {
    tapLiftFrame_ = event.frame + 1;
    tapLine_ = event.line;
  }
  return std::nullopt;
}

}  // namespace

std::variant<InputScript, ParseError> InputScript::Parse(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  Parser parser;
  int lineNumber = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    ++lineNumber;
    if (auto error = parser.ReadLine(lineNumber, text.substr(start, end - start))) return *error;
    start = end + 1;
  }
  InputScript script;
  script.events_ = parser.TakeEvents();
  return script;
}

std::variant<InputScript, ParseError> InputScript::Load(const std::string& path) {
  const std::string named = "input script '" + Printable(path) + "'";
  errno = 0;
  std::string text;
  const WholeFile read = ReadWholeFile(path, text, kMostScriptBytes);
  if (read == WholeFile::kTooLarge)
    return ParseError{0, named + " is larger than " + std::to_string(kMostScriptBytes >> 20) +
                             " MiB; a script is a few short lines a frame"};
  if (read == WholeFile::kUnreadable) {
    const int cause = errno;
    std::string message = "cannot read " + named;
    if (cause != 0) message += std::string(": ") + std::strerror(cause);
    return ParseError{0, message};
  }
  return Parse(text);
}

}  // namespace engine
