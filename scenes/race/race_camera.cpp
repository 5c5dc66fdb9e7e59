#include "scenes/race/race_camera.h"

#include "game/feedback/camera_find_player_script.h"
#include "game/feedback/collision_handling.h"
#include "game/feedback/ec_camera_shake.h"
#include "game/race/player_controller.h"
#include "scenes/race/camera_target.h"
#include "scenes/race/race_view.h"

namespace scenes {

namespace {

// The car's lateral carrier turns with the heading and carries the car across the road, so
// a camera that follows it keeps the car in the middle of a narrow portrait screen wherever
// it is steered; following the heading alone leaves a car at the road's edge off the screen.
// The camera chases a point beside the carrier at road height, so a fall does not drag it down.
engine::GameObject* FollowedPart(engine::GameObject* car) {
  const auto* controller = car->GetComponentInParent<Korvane::PlayerController>();
  engine::Transform* carrier = controller ? controller->horizontalAni.get() : nullptr;
  if (!carrier || !carrier->IsChildOf(&car->transform())) return car;
  engine::GameObject* target = engine::GameObject::Create("CameraTarget", &car->transform());
  target->AddComponent<CameraTarget>()->carrier = carrier;
  target->transform().SetLocalPosition(car->transform().InverseTransformPoint(carrier->position()));
  return target;
}

}  // namespace

engine::GameObject* BuildRaceCamera(engine::GameObject* car, engine::Vector3 offset) {
  engine::GameObject* followed = FollowedPart(car);
  engine::GameObject* rig = engine::GameObject::Create("Cam");
  auto* chase = rig->AddComponent<CameraFindPlayerScript>();
  chase->m_Player = followed;
  chase->offset = offset;
  // Quick on the vertical, softer across, so bends swing the view without lag on bumps.
  chase->dampingx = 4.0f;
  chase->dampingy = 6.0f;
  chase->dampingz = 4.0f;
  engine::GameObject* pivot = engine::GameObject::Create("Ani", &rig->transform());
  engine::GameObject* eye = BuildRaceEye(pivot);
  eye->AddComponent<ECCameraShake>();
  eye->AddComponent<CollisionHandling>()->Transforms = &followed->transform();
  return rig;
}

}  // namespace scenes
