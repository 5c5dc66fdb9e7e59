/*
 * Writes a value as its kind's name, a colon and a body, and reads that form back. Decoding picks
 * the parser by the name, and a parser must use up the whole body or the result is nothing.
 */
#include "engine/store/store_value.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace {

constexpr char kSeparator = ':';

std::optional<int32_t> ParseInt(std::string_view text) {
  int32_t value = 0;
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, value);
  // "12x" stops before the end and 2147483648 sets the error, so both are refused, as is a leading
  // plus sign or space.
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

std::optional<float> ParseFloat(std::string_view text) {
  // strtof would skip leading spaces and accept a trailing remainder; saved text has neither.
  if (text.empty() || text.front() == ' ' || text.front() == '\t' || text.front() == '\n') {
    return std::nullopt;
  }
  // strtof reads up to a null character, which a string_view does not promise to have.
  const std::string terminated(text);
  char* stop = nullptr;
  const float value = std::strtof(terminated.c_str(), &stop);
  // "1.5x" leaves a remainder, while "1e99" overflows to infinity and "nan" parses in full, so
  // both checks are needed.
  if (stop != terminated.c_str() + terminated.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string FormatFloat(float value) {
  // Nine significant digits are enough for every float to read back bit for bit.
  char buffer[32];
  // For example, 0.1f is written as 0.100000001.
  std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
  return buffer;
}

}  // namespace

StoreKind KindOf(const StoreValue& value) { return static_cast<StoreKind>(value.index()); }

const char* KindName(StoreKind kind) {
  switch (kind) {
    case StoreKind::Int:
      return "int";
    case StoreKind::Float:
      return "float";
    case StoreKind::String:
      return "string";
  }
  return "int";
}

std::optional<StoreKind> KindFromName(std::string_view name) {
  // Compares against KindName, so reading and writing cannot disagree on the spelling.
  for (StoreKind kind : {StoreKind::Int, StoreKind::Float, StoreKind::String}) {
    if (name == KindName(kind)) return kind;
  }
  return std::nullopt;
}

std::string EncodeValue(const StoreValue& value) {
  std::string text = KindName(KindOf(value));
  text += kSeparator;
  if (const auto* number = std::get_if<int32_t>(&value)) {
    text += std::to_string(*number);
  } else if (const auto* real = std::get_if<float>(&value)) {
    text += FormatFloat(*real);
  } else {
    text += std::get<std::string>(value);
  }
  return text;
}

std::optional<StoreValue> DecodeValue(std::string_view text) {
  // Only the first colon separates: "string:a:b" gives the kind "string" and the body "a:b", so
  // saved text may hold colons itself.
  const size_t separator = text.find(kSeparator);
  if (separator == std::string_view::npos) return std::nullopt;
  const std::optional<StoreKind> kind = KindFromName(text.substr(0, separator));
  const std::string_view body = text.substr(separator + 1);
  if (!kind) return std::nullopt;
  switch (*kind) {
    case StoreKind::Int:
      if (auto number = ParseInt(body)) return StoreValue(*number);
      return std::nullopt;
    case StoreKind::Float:
      if (auto real = ParseFloat(body)) return StoreValue(*real);
      return std::nullopt;
    case StoreKind::String:
      // An empty body is a valid string, whereas the number parsers refuse one.
      return StoreValue(std::string(body));
  }
  return std::nullopt;
}

}  // namespace engine
