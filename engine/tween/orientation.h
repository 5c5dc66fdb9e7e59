// Rotations the tweens need: Euler angles in degrees as the game writes them, and the
// rotation that faces along a direction (left-handed frame: x right, y up, z forward).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine::tweening {

// Turns about z first, then x, then y, as the game's Euler angles are meant.
glm::quat EulerDegreesToRotation(const glm::vec3& degrees);

// The rotation whose forward is direction; up is kept as close to world up as the
// direction allows. A zero direction gives the fallback unchanged.
glm::quat FacingRotation(const glm::vec3& direction, const glm::quat& fallback);

}  // namespace engine::tweening
