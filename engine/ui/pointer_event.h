// What a pointer (a finger, or the mouse acting as one) did, as handed to the pointer hooks
// of components on interface objects and on 3D objects picked through their colliders.
#pragma once

#include <glm/vec2.hpp>

#include "engine/core/object.h"

namespace engine {

class GameObject;

struct PointerEvent {
  glm::vec2 position{0.0f};          // where the pointer is now, pixels from the bottom left
  glm::vec2 delta{0.0f};             // movement since last frame, pixels
  glm::vec2 pressPosition{0.0f};     // where the pointer went down
  int pointerId = 0;                 // the finger id (the mouse is finger 0)
  Handle<GameObject> pressed;        // the object that received the pointer-down
  Handle<GameObject> current;        // the object under the pointer now (empty over nothing)
};

}  // namespace engine
