// The values the save store holds (integer, float or string) and a one-line text form of
// them, so that a storage which only keeps strings can hold every kind.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// The order matches StoreValue's alternatives, so a value's index is its kind.
enum class StoreKind { Int, Float, String };

using StoreValue = std::variant<int32_t, float, std::string>;

StoreKind KindOf(const StoreValue& value);

// "int", "float" or "string": the names saved files use for each kind.
const char* KindName(StoreKind kind);
std::optional<StoreKind> KindFromName(std::string_view name);

// "int:42", "float:1.5", "string:any text". Floats keep enough digits to read back exactly.
std::string EncodeValue(const StoreValue& value);

// The value EncodeValue wrote; nothing for text it could not have written (unknown kind,
// numbers with stray characters or out of range, a float that is not finite).
std::optional<StoreValue> DecodeValue(std::string_view text);

}  // namespace engine
