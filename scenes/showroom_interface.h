// The showroom's interface: its title and hints, the way back to the garage, the colour
// ring, the lights and exploded-view buttons, and the part labels with their template.
#pragma once

#include "engine/core/game_object.h"
#include "game/showroom/button_anim.h"

namespace scenes {

// The two round toggles sit either side of the screen's middle, near the bottom, in
// reference pixels of the canvas's height.
inline constexpr float kToggleOffsetX = 135.0f;  // from the middle, to the left (lights) and right
inline constexpr float kToggleHeight = 190.0f;   // of their middles, up from the bottom
inline constexpr float kToggleRadius = 75.0f;

struct ShowroomInterface {
  engine::GameObject* canvas = nullptr;
  ButtonAnim* lights = nullptr;   // the lights toggle's caption and ring
  ButtonAnim* explode = nullptr;  // the exploded view's
};

// The canvas and everything on it, laid out on the reference height so that the labels'
// working size (ScreenResize) is the canvas's own.
ShowroomInterface BuildShowroomInterface();

// Leaves the showroom for the garage: what its back button does, and the browser's back.
void LeaveShowroom();

}  // namespace scenes
