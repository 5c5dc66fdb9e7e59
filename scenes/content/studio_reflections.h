// What the car's paint sees of the studio, as two environment maps made by code: the sharp
// studio (a pale floor, dark walls, a big softbox overhead and two tall strip lights at the
// sides) and a blurred copy of it for the paint's soft sheen.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/render/cube_texture.h"

namespace scenes {

struct StudioReflections {
  std::shared_ptr<const engine::CubeTexture> sharp;
  std::shared_ptr<const engine::CubeTexture> blurred;
};

// The studio's colour seen along a direction from the car (normalised, y up).
glm::vec4 StudioLightAt(glm::vec3 direction);
// Made once and shared by every showroom scene built.
const StudioReflections& ShowroomReflections();

}  // namespace scenes
