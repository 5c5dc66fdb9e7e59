/*
 * Both fades work alike: the base constructor registers the timer, and the derived one either
 * takes it out again for want of a component or stores what GoUpdate needs. Ticks then interpolate
 * from start to target, write the exact target at the end and ask for removal. Each class counts
 * in its own CurrentTime and isTicking, which hide the base's private ones.
 */
#include "game/timers/fade_timers.h"

#include <algorithm>
#include <utility>

#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

namespace {

// How far a fade of `period` seconds has got; one of no length is done at once.
float FadeProgress(float current, float period) {
  // With a period of 1.2, a current time of 0.3 gives 0.25 and 1.5 gives 1; the test for a
  // positive period also keeps out a division by zero.
  return period > 0.0f ? std::clamp(current / period, 0.0f, 1.0f) : 1.0f;
}

template <class T>
T* ComponentOn(engine::GameObject* object) {
  engine::GameObject* present = Present(engine::Handle<engine::GameObject>(object));
  return present ? present->GetComponent<T>() : nullptr;
}

}  // namespace

AudioFadeTimer::AudioFadeTimer(engine::GameObject* Gobj, float StartVol, float TargetVol, float PeriodTime)
    : ArtFunCtionTimer(0.0f), StartVol(StartVol), TargetVol(TargetVol), PeriodTime(PeriodTime) {
  engine::AudioSourceComponent* source = ComponentOn<engine::AudioSourceComponent>(Gobj);
  if (!source) {
    TimeMgr::RemoveTimer(this);
    return;
  }
  AudioPlayer = source;
  source->SetVolume(StartVol);
  isTicking = true;
  // AudioPlayer and isTicking must be set by now, since GoUpdate returns early without them.
  // Called from a constructor, it runs this class's own version.
  if (PeriodTime <= 0.0f) GoUpdate(0.0f);
}

void AudioFadeTimer::GoUpdate(float DeltaTime) {
  engine::AudioSourceComponent* source = Present(AudioPlayer);
  if (!source) {
    TimeMgr::RemoveTimer(this);
    return;
  }
  if (!isTicking) return;
  CurrentTime += DeltaTime;
  // From 0.8 to 0.2 over 2 seconds, the volume after 0.5 seconds is 0.8 - 0.6 * 0.25 = 0.65.
  source->SetVolume(StartVol + (TargetVol - StartVol) * FadeProgress(CurrentTime, PeriodTime));
  if (CurrentTime > PeriodTime || PeriodTime <= 0.0f) {
    isTicking = false;
    source->SetVolume(TargetVol);
    TimeMgr::RemoveTimer(this);
  }
}

MaterialTimer::MaterialTimer(engine::GameObject* Gobj, std::string ParamName, float TargetParam, float TargetTime)
    : ArtFunCtionTimer(0.0f), TargetParam(TargetParam), TargetTime(TargetTime), ParamName(std::move(ParamName)) {
  engine::MeshRenderer* renderer = ComponentOn<engine::MeshRenderer>(Gobj);
  if (!renderer || !renderer->OwnMaterial()) {
    TimeMgr::RemoveTimer(this);
    return;
  }
  renderer_ = renderer;
  FirstMaterial = renderer->material;
  // The parameter of the same name was moved from in the initializer list, so the name must be
  // read from the member.
  IniParam = FirstMaterial->GetFloat(this->ParamName);
  isTicking = true;
  if (TargetTime <= 0.0f) GoUpdate(0.0f);
}

void MaterialTimer::GoUpdate(float DeltaTime) {
  if (!Present(renderer_)) {
    TimeMgr::RemoveTimer(this);
    return;
  }
  if (!isTicking) return;
  CurrentTime += DeltaTime;
  FirstMaterial->SetFloat(ParamName, IniParam + (TargetParam - IniParam) * FadeProgress(CurrentTime, TargetTime));
  if (CurrentTime > TargetTime || TargetTime <= 0.0f) {
    isTicking = false;
    FirstMaterial->SetFloat(ParamName, TargetParam);
    TimeMgr::RemoveTimer(this);
  }
}
