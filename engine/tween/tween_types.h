// The small value types a tween is described with: its handle, loop and path kinds and
// the callables it keeps. Callables are stored inline so that tweens never allocate.
#pragma once

#include <cstdint>

#include "engine/tween/inline_function.h"

namespace engine {

// Names one tween by (slot, generation); once the tween ends its handle goes stale and
// every call given it does nothing.
struct TweenHandle {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no tween

  bool valid() const { return generation != 0; }
  friend bool operator==(TweenHandle, TweenHandle) = default;
};

enum class LoopType : uint8_t {
  Restart,      // each loop runs from the start value to the end value again
  Yoyo,         // loops alternate forwards and backwards
  Incremental,  // each loop continues from where the last one ended by the same change
};

enum class PathType : uint8_t {
  Linear,  // straight segments between waypoints
};

enum class PathMode : uint8_t {
  Full3D,      // the object faces along the path in every direction, climbs included
  Horizontal,  // the object only turns about the up axis
};

// Capacity in bytes of a callback's captures: room for a few pointers and handles.
inline constexpr size_t kTweenCallbackCapacity = 48;

using TweenCallback = InlineFunction<void(), kTweenCallbackCapacity>;
using FloatGetter = InlineFunction<float(), kTweenCallbackCapacity>;
using FloatSetter = InlineFunction<void(float), kTweenCallbackCapacity>;

}  // namespace engine
