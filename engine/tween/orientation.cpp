#include "engine/tween/orientation.h"

#include <cmath>

namespace engine::tweening {

glm::quat EulerDegreesToRotation(const glm::vec3& degrees) {
  const glm::vec3 radians = glm::radians(degrees);
  const glm::quat aboutX = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
  const glm::quat aboutY = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
  const glm::quat aboutZ = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
  return aboutY * aboutX * aboutZ;
}

glm::quat FacingRotation(const glm::vec3& direction, const glm::quat& fallback) {
  const float length = glm::length(direction);
  if (!(length > 1e-6f)) return fallback;
  const glm::vec3 forward = direction / length;
  // Straight up or down the world up axis says nothing about roll: take forward as the up
  // hint so that a falling object keeps a defined heading.
  const glm::vec3 up = std::fabs(forward.y) > 0.9999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
  return glm::quatLookAtLH(forward, up);
}

}  // namespace engine::tweening
