/*
 * Tries one more significant digit at a time until the text parses back to the same float, so 2.5f
 * stops at "2.5".
 */
#include "game/progression/money_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

std::string MoneyText(float amount) {
  if (std::nearbyint(amount) == amount && std::fabs(amount) < 1e9f)
    return std::to_string(static_cast<long long>(amount));
  char text[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(amount));
    if (std::strtof(text, nullptr) == amount) break;
  }
  return text;
}
