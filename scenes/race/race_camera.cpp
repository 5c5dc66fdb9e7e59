#include "scenes/race/race_camera.h"

#include "game/feedback/camera_find_player_script.h"
#include "game/feedback/collision_handling.h"
#include "game/feedback/ec_camera_shake.h"
#include "scenes/race/race_view.h"

namespace scenes {

engine::GameObject* BuildRaceCamera(engine::GameObject* car, engine::Vector3 offset) {
  engine::GameObject* rig = engine::GameObject::Create("Cam");
  auto* chase = rig->AddComponent<CameraFindPlayerScript>();
  chase->m_Player = car;
  chase->offset = offset;
  // Quick on the vertical, softer across, so bends swing the view without lag on bumps.
  chase->dampingx = 4.0f;
  chase->dampingy = 6.0f;
  chase->dampingz = 4.0f;
  engine::GameObject* pivot = engine::GameObject::Create("Ani", &rig->transform());
  engine::GameObject* eye = BuildRaceEye(pivot);
  eye->AddComponent<ECCameraShake>();
  eye->AddComponent<CollisionHandling>()->Transforms = &car->transform();
  return rig;
}

}  // namespace scenes
