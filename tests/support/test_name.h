// A case's words as a test name GoogleTest accepts: its letters and digits only.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

inline std::string TestName(std::string_view words) {
  std::string name;
  for (const char c : words)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}
