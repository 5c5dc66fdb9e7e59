// Keeps an object at another's world position for a while (an effect riding on a car).
// A duration of 0 or less means 9999 seconds: in practice, for as long as both live.
#pragma once

#include "engine/core/game_object.h"
#include "game/timers/art_function_timer.h"

class FollowTimer : public ArtFunCtionTimer {
 public:
  FollowTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, float TargetTime);
  void GoUpdate(float DeltaTime) override;

  engine::Handle<engine::GameObject> Gobj;     // what is carried along
  engine::Handle<engine::GameObject> TarGobj;  // what it follows
  float TargetTime = 0.0f;                     // how long it follows
  float CurrentTime = 0.0f;                    // time gone so far
  bool isTicking = false;                      // still following
};
