// A rocket on the player's car, armed by a prop box: it waits, picks the AI car furthest
// ahead, climbs off the car, homes in on its target and is handed back by the target's
// CarCollision, leaving its explosion where it hit.
//
// Anything may fire a rocket by arming it: activating its object (as a prop box does) starts
// the wait of cd seconds, after which it launches at the first AI car level with or ahead of
// the player. It sends PropUse when it starts homing.
#pragma once

#include <array>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "game/framework/message.h"
#include "game/race/speed_controller.h"

class Weapon final : public engine::Behaviour<Weapon> {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void GameStop(Korvane::Message& msg);
  // Locks the AI car furthest along among those level with or ahead of the player.
  void FindForwardCar();
  // Climbs off the car along a short path, then homes in after luping seconds.
  void Fight();
  // Leaves the explosion at `obj` and returns the rocket to its rest pose.
  void Reset(engine::Transform* obj);

  engine::Handle<SpeedController> speedController;   // the player's pace control, found on start
  float cd = 2.0f;                                   // seconds an armed rocket waits before it searches
  engine::Handle<engine::ParticleSystem> rocketEffect;  // the explosion
  engine::Handle<engine::CapsuleCollider> collider;     // the rocket's contact shape, on only while homing
  float luping = 0.1f;                               // pause between the climb and homing

 private:
  void StartHoming();
  void Home();
  // Back on the player's car, hidden flags cleared, the target free again.
  void ReturnToRest();
  void PlayTrail(bool play);
  void Listen(bool subscribe);
  // Whether a car has left its start line, as its distance shows it. A reverse race counts
  // distances up from minus the start distance, so there any distance but 0 counts.
  static bool HasMoved(const PathFollower& follower);

  float timer = 0.0f;                          // countdown of the wait
  engine::Handle<engine::GameObject> targetObj;  // the target AI car's root
  bool canAttack = false;                      // a target is locked and the rocket may launch
  bool isPrepare = true;                       // waiting and searching
  engine::Vector3 initialPos{0.0f};            // rest local position
  engine::Vector3 initialEuler{0.0f};          // rest local Euler angles
  engine::Handle<engine::Transform> initialParent;  // rest parent
  bool isGameStop = false;                     // the race is over
  std::array<engine::Vector3, 2> rocketPath{};  // the climb, built at launch
  float value = 0.05f;                         // homing blend factor
  bool isFollow = false;                       // homing
  bool isFight = false;                        // launched and not yet back
};
