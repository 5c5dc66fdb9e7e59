// Drives an AI car: holds and switches lanes by probing for road and cars beside it, and
// stops at the end of the race.
//
// Forward motion is the car's follower's, paced by the player's SpeedController; this
// driver only moves the car across the road, by a fixed step each frame (not scaled by
// frame time, as the game is tuned), with no limit but what its probes report.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/layers.h"
#include "game/framework/message.h"
#include "game/race/car_collision.h"
#include "game/race/car_rig.h"
#include "game/race/path_follower.h"

// The rivals show, as the driver sees it at the race start. The show (AicarShow) lives in
// the progression library, which builds on this one, so the race library cannot name it:
// AicarShow derives from this base, engine::Behaviour<AicarShow, AicarShowBase>, and the
// scene points AICar::aiCarShow at it.
class AicarShowBase : public engine::Component {
 public:
  // Hands the rival's introduction over to driving (plays its "CarMove" animation).
  virtual void CarStartMove() = 0;

 protected:
  AicarShowBase() = default;
  AicarShowBase(const AicarShowBase&) = default;
};

class AICar final : public engine::Behaviour<AICar> {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void GameStart(Korvane::Message& message);
  // The race is over: the car halts where it is, its contact boxes off.
  void GameWin(Korvane::Message& message);
  // The player fell off: the car halts where it is, its contact boxes on.
  void GameLose(Korvane::Message& message);

  // For scene events; nothing in the game calls them.
  void StopMove() { isMove = false; }
  void StartMove() { isMove = true; }

  // One sideways step: "Left" or "Right"; "Straight" or anything else does not move.
  void AiDrive(std::string_view dir);
  // Leaves the current lateral state for a random other one, keeping the one left out of
  // the draw for stateHoldTimer seconds.
  void RandomState();

  engine::Handle<PathFollower> pathFollower;        // the follower on this object, found at the race start
  engine::Handle<engine::Transform> carHorizontal;  // the lateral carrier
  engine::Handle<engine::Transform> groundCheck_left;   // ground probes at the car's sides: rays go down
  engine::Handle<engine::Transform> groundCheck_right;  // a missing probe counts as no road there
  engine::Handle<engine::Transform> carCheck_left;      // car probes at the car's sides: rays go outwards
  engine::Handle<engine::Transform> carCheck_right;     // a missing probe counts as no car there
  float raycastLength_Ground = 5.0f;                // length of the ground probe rays
  float raycastLength_Car = 2.0f;                   // length of the car probe rays
  engine::LayerMask groundLayer;                    // layers that count as road
  engine::LayerMask carLayer;                       // layers that count as cars (walls too, in the scenes)
  engine::Handle<engine::GameObject> model;         // the car's own body, ignored by its probes
  engine::Handle<CarCollision> carCollision;        // this car's contact handler
  engine::Handle<AicarShowBase> aiCarShow;          // this car's rivals show
  float stateHoldTimer = 5.0f;                      // how long a state is held, and kept out after a switch
  float timer = 0.0f;                               // remaining hold time
  bool startTimer = false;                          // the hold time is counting
  std::vector<int> stateList{kHeadingLeft, kHeadingRight, kHeadingStraight};  // states the next draw may pick
  int state = kHeadingStraight;                     // current lateral state, drawn at the race start
  bool isGameStart = false;                         // the race is running for this car
  bool isMove = true;                               // false: no sideways steps (while being shoved)
  bool isInvincibilityState = false;                // no lane decisions and no sideways steps
  // What the probes saw on each side, as of the last frame the car headed that way.
  bool arriveLeft = false;                          // no road under the left ground probe
  bool arriveRight = false;                         // no road under the right ground probe
  bool leftHaveCar = false;                         // another car (or a wall) beside, on the left
  bool rightHaveCar = false;                        // another car (or a wall) beside, on the right
  bool canLeft = false;                             // the way to the left is clear
  bool canRight = false;                            // the way to the right is clear

 private:
  void CountDownHold();
  void Probe();
  void Steer();
  void BlockedSwitch();
  void DrawState();
  void SetBoxColliders(bool enabled);
  bool RoadBelow(const engine::Transform* probe) const;
  bool CarBeside(const engine::Transform* probe, float side) const;
};
