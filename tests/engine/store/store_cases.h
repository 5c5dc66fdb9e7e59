// Values every backend must hold and give back exactly, shared by the typed-read tests and
// the reopen test.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/store.h"

namespace engine::testing {

// The alternative held by the value decides which setter is used and which getter must return it.
struct StoreCase {
  std::string key;
  StoreValue value;
};

inline std::vector<StoreCase> StoreCases() {
  using std::string_literals::operator""s;
  // The extremes catch narrowing and rounding on the way to disk. "int:42" must stay a string
  // although it looks like a kind and a value. The s suffix keeps all 12 bytes of the text with a
  // zero inside; a plain literal would stop after 6. The empty key is a key like any other.
  return {
      {"zero", int32_t{0}},
      {"lowest", std::numeric_limits<int32_t>::min()},
      {"highest", std::numeric_limits<int32_t>::max()},
      {"negative zero", -0.0f},
      {"tenth", 0.1f},
      {"third", 1.0f / 3.0f},
      {"largest float", std::numeric_limits<float>::max()},
      {"tiniest float", std::numeric_limits<float>::denorm_min()},
      {"empty", std::string()},
      {"colon", std::string("int:42")},
      {"zero byte inside", "before\0after"s},
      {"车手名字", std::string("闪电 ⚡ Ünïcødé 🏎")},
      {"", std::string("the empty key")},
  };
}

// Compares bytes because == calls -0.0f and 0.0f equal, which would hide a lost sign.
inline bool SameBits(float left, float right) {
  return std::memcmp(&left, &right, sizeof left) == 0;
}

// The last branch takes whatever is neither int nor float, so a new kind in StoreValue would make
// std::get throw here.
inline void Set(Store& store, const StoreCase& entry) {
  if (const auto* number = std::get_if<int32_t>(&entry.value)) {
    store.SetInt(entry.key, *number);
  } else if (const auto* real = std::get_if<float>(&entry.value)) {
    store.SetFloat(entry.key, *real);
  } else {
    store.SetString(entry.key, std::get<std::string>(entry.value));
  }
}

// Each getter returns the value for its own kind and the caller's default for the others.
inline void ExpectReadsBack(const Store& store, const StoreCase& entry) {
  // None of these defaults occurs among the cases, so a getter that wrongly returned or converted
  // a value of another kind would be noticed.
  constexpr int32_t kIntDefault = -7;
  constexpr float kFloatDefault = 2.5f;
  const std::string string_default = "default";
  const auto* number = std::get_if<int32_t>(&entry.value);
  const auto* real = std::get_if<float>(&entry.value);
  const auto* text = std::get_if<std::string>(&entry.value);
  EXPECT_TRUE(store.HasKey(entry.key));
  EXPECT_EQ(store.GetInt(entry.key, kIntDefault), number ? *number : kIntDefault);
  EXPECT_TRUE(SameBits(store.GetFloat(entry.key, kFloatDefault), real ? *real : kFloatDefault));
  EXPECT_EQ(store.GetString(entry.key, string_default), text ? *text : string_default);
}

}  // namespace engine::testing
