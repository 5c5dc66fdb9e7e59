// Where an emitter shape gives birth to a particle and which way it sends it, in the
// emitter's local space; every draw comes from the game's one random generator.
#pragma once

#include "engine/anim/particle_types.h"

namespace engine {

struct ShapePoint {
  Vector3 position{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

ShapePoint SampleShape(const ParticleShape& shape);

}  // namespace engine
