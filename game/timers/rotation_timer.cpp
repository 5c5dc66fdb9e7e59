/*
 * Blends an object's rotation from the one it had at construction to one that looks at an end
 * point, then queues the timer's removal. The constructor records the start and has GetEndRot work
 * out the goal; GoUpdate advances the clock and sets the blend. When following, the goal is worked
 * out again before the blend, while the start stays fixed.
 */
#include "game/timers/rotation_timer.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

RotationTimer::RotationTimer(engine::GameObject* Gobj, engine::GameObject* TarObj, engine::Vector3 BiasPos,
                             float TargetTime, bool IsFollow, bool isBiasAbsolute, bool isLocal)
    : ArtFunCtionTimer(0.0f) {
  engine::GameObject* turned = PresentOrRemove(this, Gobj);
  if (!turned) return;
  this->Gobj = turned;
  this->TarObj = TarObj;
  this->BiasPos = BiasPos;
  this->TargetTime = TargetTime;
  this->IsFollow = IsFollow;
  this->isBiasAbsolute = isBiasAbsolute;
  this->isLocal = isLocal;
  hadTarget_ = Present(this->TarObj) != nullptr;
  IniRot = turned->transform().rotation();
  // Must come before GetEndRot, which clears it again when there is no time to turn.
  isTicking = true;
  GetEndRot();
}

void RotationTimer::GetEndRot() {
  engine::GameObject* turned = Present(Gobj);
  engine::GameObject* target = Present(TarObj);
  // A followed target that is destroyed mid-turn leaves its last point to look at, rather
  // than the offset suddenly read as a world point.
  if (target || !hadTarget_) {
    engine::Vector3 offset = BiasPos;  // rescaled afresh each time, never compounded
    FnlWorldPos = EndPoint(target, offset, isBiasAbsolute, isLocal);
  }
  TargetRot = engine::LookRotation(FnlWorldPos - turned->transform().position(), engine::kWorldUp);
  if (TargetTime <= 0.0f) {
    turned->transform().SetRotation(TargetRot);
    isTicking = false;
    TimeMgr::RemoveTimer(this);
  }
}

void RotationTimer::GoUpdate(float DeltaTime) {
  engine::GameObject* turned = PresentOrRemove(this, Gobj);
  if (!turned || !isTicking) return;
  if (IsFollow) GetEndRot();
  CurrentTime += DeltaTime;
  // TargetTime is above 0 here, as GetEndRot stops the ticking otherwise. At 0.5 s of a 2 s turn,
  // t is 0.25.
  const float t = std::clamp(CurrentTime / TargetTime, 0.0f, 1.0f);
  turned->transform().SetRotation(engine::Lerp(IniRot, TargetRot, t));
  // A tick that lands exactly on TargetTime shows t = 1 but leaves the timer to end on a later
  // one.
  if (CurrentTime > TargetTime) {
    isTicking = false;
    turned->transform().SetRotation(TargetRot);
    TimeMgr::RemoveTimer(this);
  }
}
