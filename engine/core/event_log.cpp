#include "engine/core/event_log.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"

namespace engine {
namespace {

// Each world writes to the sink set while it was current, and it goes with the world; what
// happens with no world at all (a tool, a test of a lone function) goes to one kept for that.
struct EventSink {
  EventLog::Sink sink;
};

EventLog::Sink& TheSink() {
  if (World* world = World::Current()) return world->State<EventSink>().sink;
  static EventSink outsideAnyWorld;
  return outsideAnyWorld.sink;
}

nlohmann::json ToJson(const EventValue& value) {
  struct Visitor {
    nlohmann::json operator()(std::monostate) const { return nullptr; }
    nlohmann::json operator()(int64_t v) const { return v; }
    // JSON has no infinity or NaN, and the library would write null in their place, which
    // reads as "no value"; a word keeps the fault visible to whoever reads the log.
    nlohmann::json operator()(double v) const {
      if (std::isnan(v)) return "nan";
      if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
      return v;
    }
    nlohmann::json operator()(bool v) const { return v; }
    nlohmann::json operator()(std::string_view v) const { return std::string(v); }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace

bool EventLog::enabled() { return static_cast<bool>(TheSink()); }
void EventLog::SetSink(Sink sink) { TheSink() = std::move(sink); }
void EventLog::ClearSink() { TheSink() = nullptr; }

void EventLog::Emit(std::string_view type, std::initializer_list<Field> fields) {
  if (!enabled()) return;
  nlohmann::ordered_json line;
  const World* world = World::Current();
  line["frame"] = world ? world->time().frameCount : 0;
  // Four decimals keep the log readable; runs stay byte-identical since time advances in fixed steps.
  line["t"] = world ? std::round(world->time().time * 10000.0) / 10000.0 : 0.0;
  line["type"] = std::string(type);
  for (const auto& [key, value] : fields) line[std::string(key)] = ToJson(value);
  // Invalid UTF-8 from outside must not end the run: replace it rather than throw.
  TheSink()(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace engine
