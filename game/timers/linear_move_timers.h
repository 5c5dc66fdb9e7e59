// Straight moves over a duration: LinearMoveTimer in world space towards an end point
// worked out from a target, LinearLocalMoveTimer in the object's parent space towards a
// given local position. Both ease by Accr, start when constructed and take themselves
// out of the timer manager when done, or at once when their object is gone.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "game/timers/art_function_timer.h"

class LinearMoveTimer : public ArtFunCtionTimer {
 public:
  LinearMoveTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos, float TargetTime,
                  float Accr, bool isBiasAbsolute, bool isLocal);
  void GoUpdate(float DeltaTime) override;

  engine::Handle<engine::GameObject> Gobj;  // what moves
  float Accr = 1.0f;                        // easing exponent
  engine::Vector3 BiasPos{0.0f};            // the offset passed in, as used for the end point
  engine::Vector3 IniWorldPos{0.0f};        // where the move started
  engine::Vector3 FnlWorldPos{0.0f};        // where it ends
  float TargetTime = 0.0f;                  // how long it takes
  float CurrentTime = 0.0f;                 // time gone so far
  bool isTicking = false;                   // still moving
};

class LinearLocalMoveTimer : public ArtFunCtionTimer {
 public:
  // TarGobj is not used: BiasPos is the end local position.
  LinearLocalMoveTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos, float TargetTime,
                       float Accr);
  void GoUpdate(float DeltaTime) override;

  engine::Handle<engine::GameObject> Gobj;  // what moves
  float Accr = 1.0f;                        // easing exponent
  engine::Vector3 IniLocalPos{0.0f};        // local position at the start
  engine::Vector3 FnlLocalPos{0.0f};        // local position at the end
  float TargetTime = 0.0f;                  // how long it takes
  float CurrentTime = 0.0f;                 // time gone so far
  bool isTicking = false;                   // still moving
};
