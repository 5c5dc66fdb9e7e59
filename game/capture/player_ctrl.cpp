#include "game/capture/player_ctrl.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/rotation.h"

namespace {

std::string VectorText(engine::Vector3 v) {
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
  return text;
}

std::string NumberText(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

}  // namespace

void PlayerCtrl::Start() { _maxJuli = glm::length(engine::Vector2(0.0f, 1.0f)); }

void PlayerCtrl::MoveInRightJoyStick(float weizhi_x, float weizhi_y) {
  if (weizhi_x == 0.0f && weizhi_y == 0.0f) return;
  direction = {weizhi_x, weizhi_y, 0.0f};
  isMove = true;
}

void PlayerCtrl::Stand() { isMove = false; }

void PlayerCtrl::Update() {
  if (isMove) PlayerMove(direction.x, direction.y);
}

void PlayerCtrl::PlayerMove(float x, float y) {
  _juLi = glm::length(engine::Vector2(x, y));
  engine::Debug::Log("transform.forward:" + VectorText(transform().forward()));
  // The stick's up is the world's forward; this overwrites the input, so until the joystick
  // sends again the next frame walks on (x, 0).
  direction = {x, 0.0f, y};
  engine::CharacterController* body = controller.get();
  // A quarter of the way round each frame: the walker swings into a new heading.
  const engine::Vector3 forward = transform().forward();
  const engine::Vector3 turned = forward + (direction - forward) * 0.25f;
  if (body && glm::dot(turned, turned) > 1e-12f) body->transform().SetRotation(engine::LookRotation(turned));
  // Even a stick barely pushed walks at speed 1.
  const float s = 1.0f + (movespeed - 1.0f) * std::clamp(_juLi / _maxJuli, 0.0f, 1.0f);
  engine::Debug::Log("Sp:" + NumberText(s));
  if (body) body->SimpleMove(transform().forward() * s);
}

void PlayerCtrl::OnTriggerEnter(engine::Collider* other) {
  if (other && other->gameObject()->CompareTag("gold")) other->gameObject()->SetActive(false);
}
