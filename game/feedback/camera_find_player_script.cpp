/*
 * Start places the rig straight at its target, and LateUpdate then moves it a part of the way each
 * frame. Both take the target from TargetFor and finish with LookAt. Without a player neither
 * touches the transform.
 */
#include "game/feedback/camera_find_player_script.h"

#include "engine/core/time.h"
#include "engine/math/math.h"

namespace {

// Covers a share of the gap: at rate 1 a 0.02 s frame closes 2% of it. The clamp stops a long
// frame or a high rate from overshooting.
float Ease(float from, float to, float rate) {
  return from + (to - from) * engine::Clamp(engine::Time::deltaTime() * rate, 0.0f, 1.0f);
}

}  // namespace

engine::Vector3 CameraFindPlayerScript::TargetFor(const engine::Transform& car) {
  // Only the heading turns the offset: the car's pitch and roll must not swing the camera.
  _pointY = engine::EulerAngles(car.rotation()).y;
  return car.position() + engine::Euler(0.0f, _pointY, 0.0f) * offset;
}

void CameraFindPlayerScript::LookAt(const engine::Vector3& target) {
  const engine::Vector3 gap = target - transform().position();
  // Normalising a gap of almost no length would divide by about zero.
  const engine::Vector3 direction = glm::length(gap) < 0.00001f ? engine::Vector3(0.0f) : glm::normalize(gap);
  transform().SetRotation(engine::LookRotation(direction, engine::kWorldUp));
}

void CameraFindPlayerScript::Start() {
  engine::GameObject* player = m_Player.get();
  if (!player) return;
  transform().SetPosition(TargetFor(player->transform()));
  LookAt(player->transform().position());
}

void CameraFindPlayerScript::LateUpdate() {
  engine::GameObject* player = m_Player.get();
  if (!player) return;
  const engine::Vector3 target = TargetFor(player->transform());
  const engine::Vector3 now = transform().position();
  transform().SetPosition({Ease(now.x, target.x, dampingx), Ease(now.y, target.y, dampingy),
                           Ease(now.z, target.z, dampingz)});
  // Turned after the move, because the direction is measured from the rig's new position.
  LookAt(player->transform().position());
}
