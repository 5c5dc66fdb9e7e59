// The number a name goes by where game code looks the same name up every frame (animator
// parameters and states): worked out once when a component is made, then compared as a number.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The same name always gives the same number, in every build and on every platform.
int StringToHash(std::string_view name);

}  // namespace engine
