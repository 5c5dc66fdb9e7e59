// What a path query does with a distance or fraction that falls outside the path.
#pragma once

#include <cmath>

#include "engine/math/scalar.h"

namespace engine {

enum class EndOfPathInstruction {
  Loop = 0,     // wrap round to the start: fraction t becomes t - floor(t), in [0, 1)
  Reverse = 1,  // run back and forth between start and end
  Stop = 2,     // hold at the start or the end
};

// Maps any fraction of the path's length to one in [0, 1].
inline float ResolveFraction(float t, EndOfPathInstruction instruction) {
  switch (instruction) {
    case EndOfPathInstruction::Reverse:
      return PingPong(t, 1.0f);
    case EndOfPathInstruction::Stop:
      return Clamp01(t);
    case EndOfPathInstruction::Loop:
      break;
  }
  return Repeat(t, 1.0f);
}

}  // namespace engine
