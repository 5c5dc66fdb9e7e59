#include "game/timers/art_function_timer.h"

#include "game/timers/time_mgr.h"

ArtFunCtionTimer::ArtFunCtionTimer(float fTime) { Restart(fTime); }

ArtFunCtionTimer::~ArtFunCtionTimer() {
  // The manager frees its own timers only once they are in no list.
  if (keeper_ == Keeper::Caller) TimeMgr::Forget(this);
}

void ArtFunCtionTimer::Restart(float fTime) {
  CurrentTime = 0.0f;
  TargetTime = fTime;
  isTicking = true;
  TimeMgr::AddTimer(this);
}

void ArtFunCtionTimer::GoUpdate(float DeltaTime) {
  if (!isTicking) return;
  CurrentTime += DeltaTime;
  if (CurrentTime > TargetTime) {
    isTicking = false;
    if (Event && Event.alive()) Event();
    TimeMgr::RemoveTimer(this);
  }
}
