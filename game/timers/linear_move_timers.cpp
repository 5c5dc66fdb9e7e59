/*
 * Both moves record a start and an end at construction and share Step for their ticks, differing
 * only in the Transform setter they pass to it. Step eases the elapsed time into a fraction,
 * places the object between the two points, and finishes on the exact end before asking for
 * removal.
 */
#include "game/timers/linear_move_timers.h"

#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

namespace {

// The tick both straight moves share; `place` sets the world or the local position.
template <class Timer>
void Step(Timer& timer, float DeltaTime, const engine::Vector3& from, const engine::Vector3& to,
          void (engine::Transform::*place)(const engine::Vector3&)) {
  // Step needs the timer's own public Gobj, CurrentTime, TargetTime, Accr and isTicking; the
  // base's fields of the same names are private.
  engine::GameObject* moved = PresentOrRemove(&timer, timer.Gobj);
  if (!moved || !timer.isTicking) return;
  timer.CurrentTime += DeltaTime;
  // With p at 0.25, a move from x = 2 to x = 10 stands at 4.
  const float p = EasedProgress(timer.CurrentTime, timer.TargetTime, timer.Accr);
  (moved->transform().*place)(from + (to - from) * p);
  if (timer.CurrentTime > timer.TargetTime) {
    timer.isTicking = false;
    (moved->transform().*place)(to);
    TimeMgr::RemoveTimer(&timer);
  }
}

}  // namespace

LinearMoveTimer::LinearMoveTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos,
                                 float TargetTime, float Accr, bool isBiasAbsolute, bool isLocal)
    : ArtFunCtionTimer(0.0f), BiasPos(BiasPos) {
  engine::GameObject* moved = PresentOrRemove(this, Gobj);
  if (!moved) return;
  // The end is worked out once, so later movement of the target has no effect. The moved object is
  // required, but the target may be null here.
  FnlWorldPos = EndPoint(Present(TarGobj), this->BiasPos, isBiasAbsolute, isLocal);
  // The object is placed at once, and isTicking stays false so that a tick before the removal
  // would do nothing.
  if (TargetTime <= 0.0f) {
    moved->transform().SetPosition(FnlWorldPos);
    TimeMgr::RemoveTimer(this);
    return;
  }
  this->Gobj = moved;
  this->TargetTime = TargetTime;
  this->Accr = Accr;
  // The start is read at construction, so a move started after a delay does not jump back to an
  // earlier place.
  IniWorldPos = moved->transform().position();
  isTicking = true;
  CurrentTime = 0.0f;
}

void LinearMoveTimer::GoUpdate(float DeltaTime) {
  Step(*this, DeltaTime, IniWorldPos, FnlWorldPos, &engine::Transform::SetPosition);
}

LinearLocalMoveTimer::LinearLocalMoveTimer(engine::GameObject* Gobj, engine::GameObject* /*TarGobj*/,
                                           engine::Vector3 BiasPos, float TargetTime, float Accr)
    : ArtFunCtionTimer(0.0f), FnlLocalPos(BiasPos) {
  // The end point comes from BiasPos alone, so only the moved object has to be present.
  engine::GameObject* moved = PresentOrRemove(this, Gobj);
  if (!moved) return;
  if (TargetTime <= 0.0f) {
    moved->transform().SetLocalPosition(FnlLocalPos);
    TimeMgr::RemoveTimer(this);
    return;
  }
  this->Gobj = moved;
  this->TargetTime = TargetTime;
  this->Accr = Accr;
  IniLocalPos = moved->transform().localPosition();
  isTicking = true;
}

void LinearLocalMoveTimer::GoUpdate(float DeltaTime) {
  // Both points are in the parent's space, so the object keeps riding along if its parent moves
  // meanwhile.
  Step(*this, DeltaTime, IniLocalPos, FnlLocalPos, &engine::Transform::SetLocalPosition);
}
