// The machine-readable record of a run: one JSON object a line (scene loads, bus messages,
// store writes, console lines, haptics, sounds, quit). Tests and bug reports read it.
// Every event carries the frame and the game time at which it happened.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

// std::monostate is written as null (a value that is gone, as a deleted save); a double that
// is not finite as the string "inf", "-inf" or "nan", never as null.
using EventValue = std::variant<std::monostate, int64_t, double, bool, std::string_view>;

class EventLog {
 public:
  using Field = std::pair<std::string_view, EventValue>;
  using Sink = std::function<void(const std::string& line)>;

  // Cheap check so that callers build nothing while no log is being written.
  static bool enabled();
  // The sink of the current world, which goes with it.
  static void SetSink(Sink sink);
  static void ClearSink();
  static void Emit(std::string_view type, std::initializer_list<Field> fields = {});
};

}  // namespace engine
