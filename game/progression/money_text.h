// How the game writes an amount of money on screen: the shortest text that reads back as the
// same amount, whole amounts without a decimal point.
#pragma once

#include <string>

std::string MoneyText(float amount);
