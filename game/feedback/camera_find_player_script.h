// The race chase camera: keeps the camera rig at an offset behind the player's car that turns
// with the car's heading, eases towards it axis by axis, and always looks at the car.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "game/race/player_controller.h"

class CameraFindPlayerScript final : public engine::Behaviour<CameraFindPlayerScript, RaceCamera> {
 public:
  void Start() override;
  void LateUpdate() override;

  engine::Handle<engine::GameObject> m_Player;  // the car to follow
  engine::Vector3 offset{0.0f};                 // rig position relative to the car, in the car's heading frame
  float _pointY = 0.0f;                         // the car's heading (world yaw, degrees) at the last update
  float dampingx = 1.0f;                        // easing rate per second along world x
  float dampingy = 1.0f;                        // easing rate per second along world y
  float dampingz = 1.0f;                        // easing rate per second along world z

 private:
  // Where the rig belongs for the car's current heading; records that heading in _pointY.
  engine::Vector3 TargetFor(const engine::Transform& car);
  void LookAt(const engine::Vector3& target);
};
