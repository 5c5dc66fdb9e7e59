#include "game/timers/linear_move_timers.h"

#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

LinearMoveTimer::LinearMoveTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos,
                                 float TargetTime, float Accr, bool isBiasAbsolute, bool isLocal)
    : ArtFunCtionTimer(0.0f), BiasPos(BiasPos) {
  engine::GameObject* moved = PresentOrRemove(this, Gobj);
  if (!moved) return;
  FnlWorldPos = EndPoint(Present(TarGobj), this->BiasPos, isBiasAbsolute, isLocal);
  if (TargetTime <= 0.0f) {
    moved->transform().SetPosition(FnlWorldPos);
    TimeMgr::RemoveTimer(this);
    return;
  }
  this->Gobj = moved;
  this->TargetTime = TargetTime;
  this->Accr = Accr;
  IniWorldPos = moved->transform().position();
  isTicking = true;
  CurrentTime = 0.0f;
}

void LinearMoveTimer::GoUpdate(float DeltaTime) {
  engine::GameObject* moved = PresentOrRemove(this, Gobj);
  if (!moved) return;
  if (!isTicking) return;
  CurrentTime += DeltaTime;
  const float p = EasedProgress(CurrentTime, TargetTime, Accr);
  moved->transform().SetPosition(IniWorldPos + (FnlWorldPos - IniWorldPos) * p);
  if (CurrentTime > TargetTime) {
    isTicking = false;
    moved->transform().SetPosition(FnlWorldPos);
    TimeMgr::RemoveTimer(this);
  }
}

LinearLocalMoveTimer::LinearLocalMoveTimer(engine::GameObject* Gobj, engine::GameObject* /*TarGobj*/,
                                           engine::Vector3 BiasPos, float TargetTime, float Accr)
    : ArtFunCtionTimer(0.0f), FnlLocalPos(BiasPos) {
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
  engine::GameObject* moved = PresentOrRemove(this, Gobj);
  if (!moved) return;
  if (!isTicking) return;
  CurrentTime += DeltaTime;
  const float p = EasedProgress(CurrentTime, TargetTime, Accr);
  moved->transform().SetLocalPosition(IniLocalPos + (FnlLocalPos - IniLocalPos) * p);
  if (CurrentTime > TargetTime) {
    isTicking = false;
    moved->transform().SetLocalPosition(FnlLocalPos);
    TimeMgr::RemoveTimer(this);
  }
}
