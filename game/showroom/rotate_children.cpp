/*
 * Gives each direct child a random speed at start and turns it by that angle every frame.
 */
#include "game/showroom/rotate_children.h"

#include "engine/core/random.h"
#include "engine/math/rotation.h"

void RotateChildren::Start() {
  children.clear();
  speeds.clear();
  for (engine::Transform* child : transform().children()) {
    children.emplace_back(child);
    speeds.push_back(engine::Random::Range(minSpeed, maxSpeed));
  }
  count = static_cast<int>(children.size());
}

void RotateChildren::Update() {
  // The angle is not scaled by frame time: 0.3 degrees a frame is 18 degrees a second at 60 frames
  // a second.
  for (int i = 0; i < count; ++i)
    if (engine::Transform* child = children[static_cast<size_t>(i)].get())
      child->Rotate(engine::AngleAxis(speeds[static_cast<size_t>(i)], engine::kWorldUp));
}
