// The input script: any bytes are either refused with a one-line message that a terminal can
// show, or read as events that keep the script's promises (frames in order, points on the
// screen, fingers and wheel turns within their limits).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/input/input_script.h"

namespace {

void Require(bool holds) {
  if (!holds) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto parsed = engine::InputScript::Parse(text);
  if (const auto* error = std::get_if<engine::ParseError>(&parsed)) {
    Require(error->line >= 1 && error->message.rfind("input script line ", 0) == 0);
    for (const char c : error->message) Require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    return 0;
  }
  int lastFrame = 0;
  for (const engine::ScriptEvent& event : std::get<engine::InputScript>(parsed).events()) {
    Require(event.frame >= lastFrame && event.frame <= 999999999);
    lastFrame = event.frame;
    Require(event.point.x >= 0.0f && event.point.x <= 1.0f && event.point.y >= 0.0f && event.point.y <= 1.0f);
    Require(event.finger >= 0 && event.finger < engine::ScriptEvent::kFingerCount);
    Require(std::isfinite(event.wheel) && std::fabs(event.wheel) <= 1000.0f);
  }
  return 0;
}
