// Drives the player's car: builds its body from the car chosen in the garage, steers it
// sideways by a one-finger drag, stops the sideways move at walls, and runs the car's
// per-frame work while the race runs.
#pragma once

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/physics/collider.h"
#include "game/framework/message.h"
#include "game/race/car_collision.h"
#include "game/race/path_follower.h"

class SpeedController;

// The chase camera on the player's camera rig. The car switches it on when the camera starts
// to orbit after a loss; the camera itself lives with the presentation code, which builds on
// the race and so cannot be named here.
class RaceCamera : public engine::Component {
 protected:
  RaceCamera() = default;
  RaceCamera(const RaceCamera&) = default;
};

namespace Korvane {

class PlayerController final : public engine::Behaviour<PlayerController> {
 public:
  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  // Race start: the follower starts from standstill and steering is allowed.
  void OnStart();
  void GameStart();
  // Operations for scene events (an on-screen joystick, buttons, animation events).
  void MoveInRightJoyStick(engine::Vector2 w);
  void Stand();
  void Running();
  void GameWin();
  void GameLose();
  void HuiTang(engine::Vector3 pos);
  void AutoMove() { PlayerMove(lastWeizhi); }
  void PlayerMove(engine::Vector2 w);
  // The lateral target x, held a quarter unit off a wall that lies between the car and it.
  float checkWall(float x, bool isleft);

  // Drag sensitivity for a screen width: a quarter of it, and never below one pixel, so a
  // missing or tiny screen cannot turn a drag into an endless sideways jump.
  static float SteeringDivisor(int screenWidth);
  // The joystick direction turned no further than `limitDegrees` off straight ahead.
  static engine::Vector2 LimitDirection(engine::Vector2 w, float limitDegrees);

  int rankingNum = 0;                                      // cars that have finished, the player included
  engine::Handle<PathFollower> pathFollower;               // the car's track follower
  engine::Handle<engine::Transform> horizontalAni;         // the lateral carrier
  engine::Handle<engine::Transform> playerCheck;           // wall probe carrier, moved to the target
  engine::Handle<engine::Transform> playerCheckMiddle;     // wall probe at the car's lateral position
  engine::Handle<engine::Transform> playerCheckLeft;       // wall probe at the left edge of playerCheck
  engine::Handle<engine::Transform> playerCheckRight;      // wall probe at the right edge of playerCheck
  engine::Handle<engine::Animation> carAni;                // plays "CarIdle", "CarMove" and "CarSpeedMax"
  engine::Handle<engine::GameObject> headIcon;             // the player's portrait shown with the car
  engine::Handle<engine::GameObject> playerName;           // the player's name shown with the car
  engine::Handle<engine::GameObject> Cam;                  // the camera rig, with children "Ani" and "Ani/Main Camera"
  engine::Handle<engine::Transform> arms;                  // the car body made when created
  engine::Handle<CarCollision> carCollision;               // the body's contact handler
  engine::Handle<engine::Animator> Ani;                    // the body's animator, taken at race start
  bool is_GameStart = false;                               // the race is running for this car
  bool isPause = false;                                    // set by the contact handler: no steering, no follower tick
  bool is_GameFinish = false;                              // the race is over for this controller
  bool isCouldMove = false;                                // steering allowed (with isUseJoystick)
  bool isUseJoystick = true;                               // steering allowed (with isCouldMove)
  bool isStopHMove = false;                                // suppresses steering while set
  float lingMingDuType2 = SteeringDivisor(CurrentScreenWidth());  // pixels of drag per step unit
  bool is_startvolume = false;                             // a drag is anchored
  engine::Vector2 firstclickpos{0.0f};                     // drag anchor, pixels
  engine::Vector2 nextclickpos{0.0f};                      // current finger position, pixels
  float horizontal = 0.0f;                                 // last drag step in units of lingMingDuType2
  float x = 0.0f;                                          // last lateral target
  bool isSpeedMax = false;                                 // the car is at top speed
  bool is_camMove = false;                                 // the camera orbits the car
  float WaitTime = 1.0f;                                   // seconds before the orbit starts
  bool isJoystick = true;                                  // joystick mode: the stick is held
  bool isBeginMove = false;                                // joystick mode: the stick has been moved
  bool isAutoMove = false;                                 // joystick mode: keep walking in the last direction
  bool isHold = false;                                     // joystick mode: the stick is held down
  float walkingSpeed = 5.0f;                               // joystick mode: top speed, units per second
  float limit = 60.0f;                                     // joystick mode: largest angle off straight ahead
  engine::Vector2 lastWeizhi{0.0f};                        // joystick mode: last limited direction
  float _maxJuli = 0.0f;                                   // joystick mode: full deflection
  float _juLi = 0.0f;                                      // joystick mode: current deflection
  float minVerticalAngle = -90.0f;                         // checked at race start
  float maxVerticalAngle = 90.0f;                          // checked at race start

 private:
  static int CurrentScreenWidth();
  void Listen(bool subscribe);
  void StartRace(Message& message);
  void LoseRace(Message& message);
  void PropGet(Message& message);
  void PropUse(Message& message);
  void BuildCarBody();
  void CheckRotationRestriction();
  void OrbitCamera();
  void Steer();
  bool FingerOnInterface(int fingerId) const;
  void DragStep(engine::Vector2 finger);
  void SetHeading(int code);
  void SwitchSpeedAnimation();
  void PlayCarClip(const char* clip, float fadeSeconds);
  SpeedController* Pace() const;
};

}  // namespace Korvane
