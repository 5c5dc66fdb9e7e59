// A car's contact handler: bumps, shoves, obstacles, rockets and falling off the road.
//
// Its object "Collision" sits under the car's lateral carrier; its children "Left", "Right"
// and "Back" are trigger boxes on layer "Collision" whose first child may hold a spark, and
// "Left" and "Right" are also where the side ground probes start. It never moves the car
// along the track: it pauses, slows and boosts the car's follower, shifts the lateral carrier
// with tweens, and times what follows with TimeMgr::Wait, every one tied to this handler so
// that none runs after the car is gone.
#pragma once

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "game/race/car_rig.h"
#include "game/race/path_follower.h"

class AICar;

class CarCollision final : public engine::Behaviour<CarCollision> {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerStay(engine::Collider* other) override;

  // The fall-off watch, run by the player's controller each frame while racing.
  void OnUpdate() { OutLoadAction(); }
  // The off-road check and fall, run by the AI driver each frame while racing.
  void OutLoadAction();
  // Shoves the car sideways by 1.5 to 2.5 units in 0.1 s, unless a shove is under way.
  void RightCrash() { Crash(1.0f); }
  void LeftCrash() { Crash(-1.0f); }

  engine::Handle<engine::Transform> carHorizontal;     // the lateral carrier; the player's is found when created
  int state = kHeadingStraight;                        // lateral heading code, written by the drivers
  engine::Handle<PathFollower> pathFollower;           // the car's follower; the player's is found when created
  engine::Handle<engine::Transform> carModel;          // the visible model that tilts when the car falls
  bool isAiCar = false;                                // set on AI cars' handlers, clear on the player's
  engine::Handle<engine::Transform> car;               // the body node that dips over a dip marker
  engine::Handle<engine::ParticleSystem> fallDownEffect;  // played when the player's car dips
  float resetX = 0.0f;                                 // how far from the centre a fallen AI car comes back

 private:
  void OnCarBox(engine::Collider* other, bool entering);
  void HitObstacle();
  void HitByRocket(engine::GameObject* rocket);
  void Dip(engine::GameObject* marker);
  void Crash(float side);
  void Fall(bool leftGround, bool rightGround);
  void PutBackAfterFall(engine::Vector3 resetPosition);
  void PutBackAfterRocket(engine::Vector3 restPosition);
  void MoveWheels(float localY);
  void AddContactBoxes();
  void PauseState(bool isPause);
  void InvincibilityState(bool result);
  void AiCarMoveState(bool result);
  AICar* Driver() const;
  bool GroundBelow(const engine::Transform& from);
  bool OwnCollider(const engine::Collider* other) const;

  // The car's boxes while they are switched off and on; room for them is made on waking, so
  // that the race's first obstacle or rocket finds it.
  std::vector<engine::BoxCollider*> boxes_;

  bool isAction = false;      // a fall is under way; the off-road check waits
  engine::LayerMask ground_;  // the road's layer, looked up once: every car probes it every frame
  bool isCrash = false;       // a shove is under way; further shoves wait for it
};
