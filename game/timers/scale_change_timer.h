// A two-phase scale change: the object grows (or shrinks) to BiasScale while sinking 10
// units on its local vertical axis, then returns to where and how big it was. With a
// second phase of 0 or less it stays changed and sunk. Each phase eases by Accr.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "game/timers/art_function_timer.h"

class ScaleChangeTimer : public ArtFunCtionTimer {
 public:
  // TarGobj is not used. A first phase of 0 or less changes nothing.
  ScaleChangeTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasScale, float FristTime,
                   float SecondTime, float Accr);
  void GoUpdate(float DeltaTime) override;

  engine::Handle<engine::GameObject> Gobj;  // what changes
  float TargetFirstTime = 0.0f;             // how long the change takes
  float TargetSecondTime = 0.0f;            // how long the way back takes
  float Accr = 1.0f;                        // easing exponent of each phase
  engine::Vector3 BiasScale{1.0f};          // the scale the first phase reaches
  engine::Vector3 IniScale{1.0f};           // local scale at the start
  engine::Vector3 FnlScale{1.0f};           // local scale at the end of the first phase
  float CurrentFirstTime = 0.0f;            // time gone in the first phase
  float CurrentSecondTime = 0.0f;           // time gone in the second phase
  float AccrDelta = 0.0f;                   // the last eased progress of the first phase
  engine::Vector3 Inipos{0.0f};             // local position at the start
  engine::Vector3 Fnlpos{0.0f};             // local position at the end of the first phase
  bool isTicking = false;                   // still changing

 private:
  void Place(const engine::Vector3& scale, const engine::Vector3& localPosition);
};
