// The recording scene's corner views: small sets built far from the track on their own
// layer, each filmed by a camera that draws into a corner of the screen with a thin frame
// round it, while the race fills the rest.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/game_object.h"
#include "engine/render/camera_component.h"

namespace scenes {

// Corners of the screen as x, y of the bottom-left corner, width and height in fractions.
inline constexpr glm::vec4 kWalkerCorner{0.02f, 0.015f, 0.47f, 0.19f};
inline constexpr glm::vec4 kStudioCorner{0.51f, 0.015f, 0.47f, 0.19f};

// Puts `object` and everything below it on `layer`.
void PutOnLayer(engine::GameObject* object, int layer);

// A camera named `name` that sees only the corner sets and draws into `corner`, over a
// backdrop of `backdrop`; the race's own camera is told not to see the sets.
engine::Camera* BuildCornerCamera(const char* name, glm::vec4 corner, glm::vec4 backdrop);

// The frame round `corner`, on `canvas`, which must be laid out on the whole screen.
void FrameCorner(engine::GameObject* canvas, glm::vec4 corner);

}  // namespace scenes
