/*
 * Decodes one code point per call: the lead byte fixes the length, the first payload bits and the
 * smallest value allowed, and the following bytes add six bits each. The caller keeps the offset,
 * which must be below the text's size on entry.
 */
#include "engine/ui/utf8.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset]);
  int length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80u) {
    ++offset;
    return lead;
  } else if ((lead & 0xE0u) == 0xC0u) {
    length = 2;
    value = lead & 0x1Fu;
    smallest = 0x80;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3;
    value = lead & 0x0Fu;
    smallest = 0x800;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4;
    value = lead & 0x07u;
    smallest = 0x10000;
  } else {
    ++offset;
    return kReplacementCharacter;
  }
  if (offset + length > text.size()) {
    ++offset;
    return kReplacementCharacter;
  }
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[offset + i]);
    if (!IsContinuation(byte)) {
      ++offset;
      return kReplacementCharacter;
    }
    // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
    value = (value << 6) | (byte & 0x3Fu);
  }
  const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
  // C0 80 gathers to 0, below the two-byte minimum of 0x80, so it is refused.
  if (value < smallest || value > 0x10FFFF || surrogate) {
    ++offset;
    return kReplacementCharacter;
  }
  offset += length;
  return value;
}

}  // namespace engine
