// What a pointer that misses the interface is over in the 3D world: the ray from the main
// camera through the screen point, against the colliders on the layers that camera draws
// (less "Ignore Raycast"), triggers included. The nearest collider hit decides; the pointer
// goes to the first object from that collider's object upwards with a component that takes
// pointer hooks, and to nothing when none does (the road under a steering finger).
#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;
class World;

// `screenPoint` is pixels from the bottom left, as touches. Null without a main camera.
GameObject* PickPointerTarget(World& world, glm::vec2 screenPoint);

}  // namespace engine
