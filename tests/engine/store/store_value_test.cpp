/*
 * Checks the text form of a stored value, which is its kind, a colon and then its content.
 * EncodeValue and DecodeValue are tested against fixed strings and then as a pair over the shared
 * case table, so a change to the format must be made on both sides. Text that does not fit the
 * format has to decode to an empty optional.
 */
#include "engine/store/store_value.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/engine/store/store_cases.h"

namespace engine {
namespace {

using testing::SameBits;

TEST(StoreValueText, WritesKindThenText) {
  EXPECT_EQ(EncodeValue(int32_t{42}), "int:42");
  // 2147483648 does not fit an int32_t, so the smallest value is spelt as a subtraction that stays
  // in range.
  EXPECT_EQ(EncodeValue(int32_t{-2147483647 - 1}), "int:-2147483648");
  EXPECT_EQ(EncodeValue(1.5f), "float:1.5");
  EXPECT_EQ(EncodeValue(std::string("a:b")), "string:a:b");
  EXPECT_EQ(EncodeValue(std::string()), "string:");
}

TEST(StoreValueText, EveryCaseReadsBackExactly) {
  for (const testing::StoreCase& entry : testing::StoreCases()) {
    SCOPED_TRACE(entry.key);
    const std::optional<StoreValue> decoded = DecodeValue(EncodeValue(entry.value));
    ASSERT_TRUE(decoded.has_value());
    // Checked before the std::get below, which throws if the decoded value holds another
    // alternative.
    ASSERT_EQ(decoded->index(), entry.value.index());
    if (const auto* real = std::get_if<float>(&entry.value)) {
      // Bits are compared because == would let -0.0 pass for 0.0.
      EXPECT_TRUE(SameBits(std::get<float>(*decoded), *real));
    } else {
      EXPECT_EQ(*decoded, entry.value);
    }
  }
}

TEST(StoreValueText, MalformedTextReadsAsAbsent) {
  // The integers lie one past either end of int32_t, while 1e39 and -3.5e38 exceed the largest
  // float, about 3.4e38.
  const char* const malformed[] = {
      "",       "42",        "int",        "int:",           "int:4x",
      "int: 4", "int:+4",    "int:1.5",    "int:2147483648", "int:-2147483649",
      "float:", "float:abc", "float:1.5x", "float: 1.5",     "float:nan",
      "bool:1", "Int:3",     ":3",         "string",         "strings:x",
      "float:inf", "float:-inf", "float:infinity", "float:1e39", "float:-3.5e38",
  };
  for (const char* text : malformed) {
    EXPECT_FALSE(DecodeValue(text).has_value()) << "'" << text << "'";
  }
}

TEST(StoreValueKinds, NamesMatchTheSavedFileWords) {
  const std::pair<StoreKind, const char*> names[] = {
      {StoreKind::Int, "int"}, {StoreKind::Float, "float"}, {StoreKind::String, "string"}};
  for (const auto& [kind, name] : names) {
    EXPECT_STREQ(KindName(kind), name);
    EXPECT_EQ(KindFromName(name), kind);
  }
  EXPECT_EQ(KindOf(StoreValue(2.0f)), StoreKind::Float);
  EXPECT_FALSE(KindFromName("INT").has_value());
  EXPECT_FALSE(KindFromName("").has_value());
}

}  // namespace
}  // namespace engine
