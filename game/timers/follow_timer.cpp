/*
 * Copies the target's world position to the follower on every tick, until the time is up or either
 * object is gone. Rotation and scale are left alone.
 */
#include "game/timers/follow_timer.h"

#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

namespace {

constexpr float kUntilGone = 9999.0f;  // the duration of a follow given none

}  // namespace

FollowTimer::FollowTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, float TargetTime)
    : ArtFunCtionTimer(0.0f) {
  // The base constructor has already registered the timer, so giving up means asking for its
  // removal.
  if (!Present(Gobj) || !Present(TarGobj)) {
    TimeMgr::RemoveTimer(this);
    return;
  }
  this->Gobj = Gobj;
  this->TarGobj = TarGobj;
  // A duration of 2.5 is kept, while 0 or -1 becomes 9999.
  this->TargetTime = TargetTime > 0.0f ? TargetTime : kUntilGone;
  isTicking = true;
}

void FollowTimer::GoUpdate(float DeltaTime) {
  // Both are looked up again on each tick, because either may be destroyed while the follow runs.
  engine::GameObject* follower = Present(Gobj);
  engine::GameObject* target = Present(TarGobj);
  if (!follower || !target) {
    TimeMgr::RemoveTimer(this);
    return;
  }
  if (!isTicking) return;
  CurrentTime += DeltaTime;
  follower->transform().SetPosition(target->transform().position());
  if (CurrentTime > TargetTime) {
    isTicking = false;
    follower->transform().SetPosition(target->transform().position());
    TimeMgr::RemoveTimer(this);
  }
}
