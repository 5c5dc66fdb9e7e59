// The pictures of the recording scene's overlays: the cartoon finger that shows where the
// screen is touched, the ring that spreads from under it, and the walker's thumb stick.
#pragma once

#include <glm/vec2.hpp>

#include "engine/render/screenshot.h"

namespace scenes {

// 160 x 224: a hand pointing up, its index fingertip at kFootageFingertip.
engine::Image FootageFingerImage();
inline constexpr glm::vec2 kFootageFingerSize{160.0f, 224.0f};
inline constexpr glm::vec2 kFootageFingertip{58.0f, 8.0f};  // pixels from the top left

engine::Image RippleImage();         // 128 x 128: a white ring
engine::Image JoystickBaseImage();   // 256 x 256: a dark glassy disc with a light rim
engine::Image JoystickKnobImage();   // 128 x 128: a light knob with a soft shadow

}  // namespace scenes
