// A turn over a duration: the object turns from its rotation to look at an end point
// (worked out from a target as a move's end is), keeping world up as up. With IsFollow the
// point is worked out again every tick, so the look keeps up with a moving target.
#pragma once

#include "engine/core/game_object.h"
#include "engine/math/types.h"
#include "game/timers/art_function_timer.h"

class RotationTimer : public ArtFunCtionTimer {
 public:
  RotationTimer(engine::GameObject* Gobj, engine::GameObject* TarObj, engine::Vector3 BiasPos, float TargetTime,
                bool IsFollow, bool isBiasAbsolute, bool isLocal);
  void GoUpdate(float DeltaTime) override;

  engine::Handle<engine::GameObject> Gobj;                   // what turns
  engine::Handle<engine::GameObject> TarObj;                 // what it looks at; may be absent
  engine::Vector3 BiasPos{0.0f};                             // the offset from the target, as given
  bool IsFollow = false;                                     // keep looking at a moving target
  bool isBiasAbsolute = false;                               // the offset ignores the target's scale
  bool isLocal = false;                                      // the offset is in the target's own frame
  engine::Quaternion TargetRot = engine::kIdentityRotation;  // the look-at rotation
  engine::Quaternion IniRot = engine::kIdentityRotation;     // the rotation at the start
  engine::Vector3 FnlWorldPos{0.0f};                         // the point looked at
  float TargetTime = 0.0f;                                   // how long the turn takes
  float CurrentTime = 0.0f;                                  // time gone so far
  bool isTicking = false;                                    // still turning

 private:
  // Works out the point looked at and the rotation that looks there from where the object
  // is now; with no time to turn, turns there at once and takes the timer out.
  void GetEndRot();
  bool hadTarget_ = false;  // a target was given: once it has gone, the last point is kept
};
