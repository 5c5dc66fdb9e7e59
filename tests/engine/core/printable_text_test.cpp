// Quoting outside text in messages: what reaches the terminal is text, never a command to it.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/printable_text.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(PrintableText, EscapesControlBytesAndBrokenUtf8AndKeepsTheRest) {
  const struct {
    std::string_view text;
    std::string shown;
  } cases[] = {
      {"Level1 car2", "Level1 car2"},
      {"caf\xc3\xa9 \xe8\xb5\x9b\xe8\xbd\xa6 \xf0\x9f\x8f\x81", "caf\xc3\xa9 \xe8\xb5\x9b\xe8\xbd\xa6 \xf0\x9f\x8f\x81"},
      {"\x1b[2J\a\x7f", "\\x1b[2J\\x07\\x7f"},
      {"a\0b"sv, "a\\x00b"},
      {"\xc2\x9b" "31m", "\\xc2\\x9b31m"},       // a C1 control character, acted on by some terminals
      {"\xc0\xaf \xed\xa0\x80", "\\xc0\\xaf \\xed\\xa0\\x80"},  // an overlong slash, a surrogate
      {"\xf4\x90\x80\x80 \xe2\x82", "\\xf4\\x90\\x80\\x80 \\xe2\\x82"},  // beyond U+10FFFF, cut short
  };
  for (const auto& c : cases) EXPECT_EQ(Printable(c.text), c.shown) << c.shown;
}

TEST(PrintableText, CutsLongTextAndSaysHowLongItWas) {
  EXPECT_EQ(Printable(std::string(500, 'x'), 4), "xxxx... (500 bytes in all)");
  EXPECT_EQ(Printable("four", 4), "four");
}

}  // namespace
}  // namespace engine
