/*
 * Copies the camera's facing in world space, then strips yaw and roll in local space, so the pitch
 * kept is relative to the parent. The camera is looked up once, on start.
 */
#include "game/feedback/face_to_camare.h"

#include "engine/math/rotation.h"
#include "engine/render/camera_component.h"

void FaceToCamare::Start() {
  if (engine::Camera* main = engine::Camera::main()) camere = &main->transform();
}

void FaceToCamare::Update() {
  const engine::Transform* camera = camere.get();
  if (!camera) return;
  transform().SetRotation(engine::LookRotation(camera->forward(), engine::kWorldUp));
  const engine::Vector3 local = engine::EulerAngles(transform().localRotation());
  transform().SetLocalRotation(engine::Euler(local.x, 0.0f, 0.0f));
}
