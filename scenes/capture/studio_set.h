// The studio corner view: the car being raced turning on a turntable beside the gesture
// hand, far from the track, filmed by its own camera into the bottom-right corner.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"

namespace scenes {

struct StudioSet {
  engine::GameObject* camera = nullptr;     // "StudioCamera", at the start of its fly-in
  engine::GameObject* turntable = nullptr;  // "Studio/Turntable", turning the car
  engine::GameObject* car = nullptr;        // on the turntable, hidden and raised for its drop
  engine::GameObject* hand = nullptr;       // "Studio/Hand", switched by the keys Q to Z
};

// Where the studio camera settles, from the turntable, and the point it then looks at.
inline constexpr engine::Vector3 kStudioSeat{1.5f, 3.3f, -11.0f};
inline constexpr engine::Vector3 kStudioLookAt{1.5f, 1.3f, 0.0f};
// How high over the turntable the car waits before it drops onto it.
inline constexpr float kCarDropHeight = 10.0f;

// `canvas` (laid out on the whole screen) gets the corner's frame.
StudioSet BuildStudioSet(engine::GameObject* canvas);

}  // namespace scenes
