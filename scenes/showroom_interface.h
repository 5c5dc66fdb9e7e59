// The showroom's interface: its title and hints, the colour ring, the lights and
// exploded-view buttons, and the part labels with their template.
#pragma once

#include "engine/core/game_object.h"

namespace scenes {

// The canvas and everything on it, laid out on the reference height so that the labels'
// working size (ScreenResize) is the canvas's own.
engine::GameObject* BuildShowroomInterface();

}  // namespace scenes
