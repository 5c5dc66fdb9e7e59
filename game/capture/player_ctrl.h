// A figure that walks about a recording scene on an on-screen joystick: the joystick's move
// event steers it, its release stops it, and it picks up "gold" pieces by walking into them.
// It writes its heading and speed to the console every frame it walks.
#pragma once

#include "engine/core/component.h"
#include "engine/math/types.h"
#include "engine/physics/character_controller.h"

class PlayerCtrl final : public engine::Behaviour<PlayerCtrl> {
 public:
  void Start() override;
  void Update() override;
  void OnTriggerEnter(engine::Collider* other) override;

  // For the joystick's move event, every frame it is held: x right, y forward. (0, 0) keeps
  // the walker as it was.
  void MoveInRightJoyStick(float weizhi_x, float weizhi_y);
  // For the joystick's release.
  void Stand();

  bool moving() const { return isMove; }

  engine::Handle<engine::CharacterController> controller;  // moves the walker
  float movespeed = 2.0f;  // units per second at full deflection

 private:
  void PlayerMove(float x, float y);

  bool isMove = false;
  engine::Vector3 direction{0.0f};  // the last joystick input
  float _maxJuli = 1.0f;            // the deflection that counts as full
  float _juLi = 0.0f;               // the deflection now
};
