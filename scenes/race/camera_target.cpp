/*
 * Moves the object each frame to its carrier's place in the parent's frame, with the height
 * dropped.
 */
#include "scenes/race/camera_target.h"

#include "engine/math/types.h"

namespace scenes {

void CameraTarget::Update() {
  const engine::Transform* car = carrier.get();
  engine::Transform* road = transform().parent();
  // Without a carrier or a parent the point stays put.
  if (!car || !road) return;
  engine::Vector3 across = road->InverseTransformPoint(car->position());
  across.y = 0.0f;
  transform().SetLocalPosition(across);
}

}  // namespace scenes
