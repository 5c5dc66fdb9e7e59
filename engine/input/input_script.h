// The scripted input of a test or a bug report: one event a line, read from the --input file.
//   FRAME touch down X Y | FRAME touch move X Y | FRAME touch up
//   FRAME key down NAME  | FRAME key up NAME    | FRAME tap X Y | FRAME quit
//   FRAME wheel DY
//   FRAME focus out      | FRAME focus in       (the window or page loses or regains focus)
// X and Y are fractions of the screen (0..1) with the origin at the TOP left, as a person
// writing a script sees the screen; `#` starts a comment. Frames never go backwards.
// A finger number may follow `touch` (`touch 1 down X Y`) for a second finger's pinch;
// without one the line is finger 0's, which is also the finger of `tap`. DY is wheel
// clicks, positive away from the player (scrolling up).
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/input.h"

namespace engine {

struct ScriptEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, Tap, Wheel, FocusOut, FocusIn, Quit };
  // Finger numbers a script may use: as many as the game reads at once.
  static constexpr int kFingerCount = Input::kMaxTouches;
  int frame = 0;                // the frame whose input this is
  Kind kind = Kind::Quit;       // what happens
  glm::vec2 point{0.0f, 0.0f};  // touch down, move and tap: fractions, top-left origin
  int finger = 0;               // touch events: which finger, 0 .. kFingerCount - 1
  float wheel = 0.0f;           // wheel: clicks, positive up
  std::string_view key;         // key events: a name from KeyNames() (static storage)
  int line = 0;                 // where it was written, for messages
};

// What is wrong with a script, ready to show: "input script line 7: 'touch slide 0.5 0.5':
// expected down, move or up". Line 0 means the file itself could not be read.
struct ParseError {
  int line = 0;
  std::string message;
};

class InputScript {
 public:
  static std::variant<InputScript, ParseError> Parse(std::string_view text);
  static std::variant<InputScript, ParseError> Load(const std::string& path);

  // In file order, which is also frame order.
  const std::vector<ScriptEvent>& events() const { return events_; }

 private:
  std::vector<ScriptEvent> events_;
};

}  // namespace engine
