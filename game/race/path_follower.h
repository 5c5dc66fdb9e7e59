// A car's forward motion along the track: a speed stepped towards a target each frame,
// a distance that keeps growing lap after lap, and the car root placed on the path there.
// It has no frame hook of its own: the car's driver calls OnStart and OnUpdate.
#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/path/end_of_path.h"
#include "engine/path/path_component.h"
#include "game/framework/message.h"

class PathFollower final : public engine::Behaviour<PathFollower> {
 public:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Called by the driver when the race starts: accelerate from standstill to the set speed.
  void OnStart();
  // Called by the driver once per frame while the race runs.
  void OnUpdate();
  bool CheckSpeedMax() const { return speed > 0.95f * initialSpeed; }
  // Race progress: one lap is 1.0; 0 until the progress bar has started.
  float SliderValue() const;
  void BackCollision();
  void ForwardCollision() { speed = 0.5f * speed; }
  void StopCar() { isEnd = true; }
  void OnPathChanged();

  void StartSlider(Korvane::Message& message);
  void GameWin(Korvane::Message& message);

  engine::Handle<engine::PathComponent> trackPath;  // the path the car follows; unset: the follower does nothing
  engine::EndOfPathInstruction endOfPathInstruction = engine::EndOfPathInstruction::Loop;
  float speed = 5.0f;                      // units per second along the path
  float initialSpeed = 0.0f;               // target speed, rewritten by pace control
  float distanceTravelled = 0.0f;          // mirror of the clone after every update
  float distanceTravelled_clone = 0.0f;    // where along the path the car is placed
  float defaultDistanceTravelled = 0.0f;   // start distance, recorded when created
  float addSpeed = 0.15f;                  // speed step per frame towards the target
  bool isEnd = false;                      // this car's race is over: the speed runs down to 0
  int passTimes = 0;                       // passes through the finish trigger
  bool isLock = false;                     // this car is a rocket's current target
  bool isReverse = false;                  // the car runs the track backwards
  engine::Handle<engine::Transform> Rot;   // the body turned round for reverse running
  bool pause = false;                      // frozen: no speed change, no movement
  bool isStartSlider = false;              // the progress bar has started
  float addLength = 0.0f;                  // extra length added to a lap for progress

 private:
  void StepSpeed();
  int pathListener_ = 0;
};
