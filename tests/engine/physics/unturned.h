// The rotation of a collider that is not turned, for poses written out in full.
#pragma once

#include <glm/gtc/quaternion.hpp>

namespace engine {

inline const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);

}  // namespace engine
