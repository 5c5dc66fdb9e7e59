// A curved move over a duration: the object leaves its place on a cubic Hermite curve,
// rising at Ini_Angle (radians) with a start tangent of length Ini_Len, and arrives at the
// target's position plus BiasPos with an end tangent of length Fnl_Len at Fnl_Angle, for
// a car hopping onto a podium or a camera swooping in.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "game/timers/art_function_timer.h"

class HermiteMoveTimer : public ArtFunCtionTimer {
 public:
  // With a duration of 0 or less the object is put at the end at once; without the object
  // or the target nothing moves. Either way the timer takes itself out.
  HermiteMoveTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos, float TargetTime,
                   float Ini_Len, float Ini_Angle, float Fnl_Len, float Fnl_Angle);
  void GoUpdate(float DeltaTime) override;

  engine::Handle<engine::GameObject> Gobj;  // what moves
  engine::Vector3 IniWorldPos{0.0f};        // where the curve starts
  engine::Vector3 FnlWorldPos{0.0f};        // where it ends
  engine::Vector3 IniDir{0.0f};             // the curve's start tangent
  engine::Vector3 FnlDir{0.0f};             // its end tangent
  float TargetTime = 0.0f;                  // how long it takes
  float CurrentTime = 0.0f;                 // time gone so far
  bool isTicking = false;                   // still moving

 private:
  // Puts the object at the curve's point for s in 0..1 (the tangents are not scaled by
  // the duration).
  void HermiteCurve(float PassedPercentage);
};
