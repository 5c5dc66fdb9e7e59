// One-line effect commands for scripted sequences (a recording's fly-in, a podium show):
// each waits on the timer manager and then plays an animation, stops particles, shows,
// hides, destroys or reveals an object, or starts a move, turn, follow or scale change.
//
// Every command keeps its arguments and looks its objects up only when its delay ends: an
// object destroyed in the meantime counts as absent and the command does nothing. A move
// started after a delay starts from wherever its object is at that moment.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "game/timers/art_function_timer.h"
#include "game/timers/cinematic.h"

class Func {
 public:
  Func() = delete;

  // After fTime: enables the animator on Gobj and cross-fades each of its layers to the
  // state AnimName, over CrossFadeTime of that state's length (0 cuts).
  static void CallAnim(float fTime, engine::GameObject* Gobj, std::string AnimName, float CrossFadeTime = 0.0f);
  // The same, at once.
  static void PlayAnim(engine::GameObject* Gobj, const std::string& AnimName, float CrossFadeTime);
  // After fTime: stops every particle system on Gobj and below it; live particles fade out.
  static void HaltPs(float fTime, engine::GameObject* Gobj);
  // After fTime: makes Gobj active or inactive.
  static void DelayedSetable(float fTime, engine::GameObject* Gobj, bool state);
  static void DelayDo(float fTime, ArtFunCtionTimer::EventHandler DoSomething);
  // After fTime: destroys the object or component.
  static void Destroy(float fTime, engine::GameObject* Gobj);
  static void Destroy(float fTime, engine::Component* Gobj);
  // At once, an inactive copy of the template Gobj at TarGobj (as Cinematic::Create makes
  // it), returned to the caller; it is activated after fTime unless destroyed first.
  static engine::GameObject* CreateObj(float fTime, engine::GameObject* Gobj, engine::GameObject* TarGobj,
                                       HierarchyForCreate CreType, bool SameScaleAsTar);

  // After fTime, starts the movement timer of the same arguments.
  static void LinearMove(float fTime, engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos,
                         float TargetTime, float Accr, bool isBiasAbsolute, bool isLocal);
  static void HermiteMove(float fTime, engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos,
                          float TargetTime, float Ini_Len, float Ini_Angle, float Fnl_Len, float Fnl_Angle);
  static void PointAt(float fTime, engine::GameObject* Gobj, engine::GameObject* TarObj, engine::Vector3 BiasPos,
                      float TargetTime, bool IsFollow, bool isBiasAbsolute, bool isLocal);
  static void Follow(float fTime, engine::GameObject* Gobj, engine::GameObject* TarGobj, float TargetTime);
  // BiasPos becomes the scale change's BiasScale.
  static void ScaleChange(float fTime, engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos,
                          float fristTime, float secondTime, float Accr);
};
