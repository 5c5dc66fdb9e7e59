/*
 * Eases an object's local scale and position to a changed state and back, with one clock for each
 * phase. The constructor fixes both end states, and GoUpdate picks the phase from the first clock
 * and hands the blended values to Place. Blends start from the stored ends, not the current
 * transform, so outside changes to either value are overwritten while it runs.
 */
#include "game/timers/scale_change_timer.h"

#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

namespace {

// How far the object sinks while it changes: a fixed amount, whatever its size.
constexpr float kSink = 10.0f;

}  // namespace

ScaleChangeTimer::ScaleChangeTimer(engine::GameObject* Gobj, engine::GameObject* /*TarGobj*/, engine::Vector3 BiasScale,
                                   float FristTime, float SecondTime, float Accr)
    : ArtFunCtionTimer(0.0f), BiasScale(BiasScale) {
  engine::GameObject* changed = PresentOrRemove(this, Gobj);
  if (!changed) return;
  this->Gobj = changed;
  IniScale = changed->transform().localScale();
  Inipos = changed->transform().localPosition();
  FnlScale = BiasScale;
  Fnlpos = Inipos - engine::Vector3(0.0f, kSink, 0.0f);
  // The durations are stored only when there is a first phase, so EasedProgress is never given a
  // first target of 0.
  if (FristTime > 0.0f) {
    TargetFirstTime = FristTime;
    TargetSecondTime = SecondTime;
    this->Accr = Accr;
    isTicking = true;
  } else {
    changed->transform().SetLocalScale(IniScale);
    TimeMgr::RemoveTimer(this);
  }
}

// Uses Gobj unchecked: GoUpdate must have found the object present earlier in the same tick.
void ScaleChangeTimer::Place(const engine::Vector3& scale, const engine::Vector3& localPosition) {
  engine::Transform& placed = Gobj->transform();
  placed.SetLocalScale(scale);
  placed.SetLocalPosition(localPosition);
}

void ScaleChangeTimer::GoUpdate(float DeltaTime) {
  if (!PresentOrRemove(this, Gobj) || !isTicking) return;
  CurrentFirstTime += DeltaTime;
  if (CurrentFirstTime <= TargetFirstTime) {
    AccrDelta = EasedProgress(CurrentFirstTime, TargetFirstTime, Accr);
    // From scale 1 to 2 with Accr 2, half the time gives progress 0.25: scale 1.25, sunk by 2.5.
    Place(IniScale + (FnlScale - IniScale) * AccrDelta, Inipos + (Fnlpos - Inipos) * AccrDelta);
    return;
  }
  // The tick that ends the first phase already counts, whole, towards the second.
  CurrentSecondTime += DeltaTime;
  // With no way back, CurrentSecondTime is already past the target, so the easing below is skipped
  // and the timer ends in this tick.
  if (TargetSecondTime <= 0.0f) Place(FnlScale, Fnlpos);
  if (CurrentSecondTime <= TargetSecondTime) {
    const float p = EasedProgress(CurrentSecondTime, TargetSecondTime, Accr);
    Place(FnlScale + (IniScale - FnlScale) * p, Fnlpos + (Inipos - Fnlpos) * p);
  }
  if (CurrentSecondTime > TargetSecondTime) {
    if (TargetSecondTime > 0.0f) Place(IniScale, Inipos);
    isTicking = false;
    TimeMgr::RemoveTimer(this);
  }
}
