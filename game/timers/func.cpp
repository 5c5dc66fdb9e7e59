/*
 * Turns effect commands into delayed calls on TimeMgr. A command reduces its objects to ids,
 * copies its other arguments into a closure and hands that to Wait; when the delay ends, Look
 * turns the ids back into objects, or null. Simple commands then act directly, while moves, turns,
 * follows and scale changes start a second timer that runs for the effect's own duration. PlayAnim
 * and the copying in CreateObj happen at once.
 */
#include "game/timers/func.h"

#include <utility>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "game/timers/follow_timer.h"
#include "game/timers/hermite_move_timer.h"
#include "game/timers/linear_move_timers.h"
#include "game/timers/rotation_timer.h"
#include "game/timers/scale_change_timer.h"
#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

namespace {

using engine::GameObject;
using engine::Handle;
using engine::ObjectId;

// A delayed call keeps the bare id of each object: a handle notes itself when copied and
// so cannot promise to move without throwing, as a timer's captures must.
ObjectId Keep(const engine::Object* object) { return object ? object->id() : ObjectId{}; }

// The object the id named, if it is still there and not being destroyed.
template <class T = GameObject>
T* Look(ObjectId id) {
  // The cast is not checked at run time, so T must fit the object whose id was kept: GameObject by
  // default, Component for the component overload of Destroy.
  return Present(Handle<T>(static_cast<T*>(engine::ObjectRegistry::Resolve(id))));
}

// After fTime, `act` is called with the object if it is still there.
template <class Act>
void WhenPresent(float fTime, GameObject* Gobj, Act act) {
  // The work goes in the third argument and the handler stays null. `act` is copied into the
  // closure, so whatever it captures must still be valid after the delay.
  TimeMgr::Wait(fTime, nullptr, [object = Keep(Gobj), act] {
    if (GameObject* present = Look(object)) act(present);
  });
}

}  // namespace

void Func::CallAnim(float fTime, GameObject* Gobj, std::string AnimName, float CrossFadeTime) {
  TimeMgr::Wait(fTime, nullptr, [object = Keep(Gobj), name = std::move(AnimName), CrossFadeTime] {
    // PlayAnim checks the object again because it can also be called directly.
    if (GameObject* present = Look(object)) PlayAnim(present, name, CrossFadeTime);
  });
}

void Func::PlayAnim(GameObject* Gobj, const std::string& AnimName, float CrossFadeTime) {
  GameObject* present = Present(Handle<GameObject>(Gobj));
  engine::Animator* animator = present ? present->GetComponent<engine::Animator>() : nullptr;
  // An absent object and one without an Animator end the same way, with nothing played.
  if (!animator) return;
  animator->SetEnabled(true);
  for (size_t layer = 0; layer < animator->layerCount(); ++layer)
    animator->CrossFadeNormalized(AnimName, CrossFadeTime, static_cast<int>(layer));
}

void Func::HaltPs(float fTime, GameObject* Gobj) {
  WhenPresent(fTime, Gobj, [](GameObject* present) {
    std::vector<engine::ParticleSystem*> systems;
    present->GetComponentsInChildren(systems, true);
    for (engine::ParticleSystem* system : systems) system->Stop();
  });
}

void Func::DelayedSetable(float fTime, GameObject* Gobj, bool state) {
  WhenPresent(fTime, Gobj, [state](GameObject* present) { present->SetActive(state); });
}

void Func::DelayDo(float fTime, ArtFunCtionTimer::EventHandler DoSomething) {
  // The handler is passed on as it is; with no object named here, there is no lookup when the
  // delay ends.
  TimeMgr::Wait(fTime, std::move(DoSomething));
}

void Func::Destroy(float fTime, GameObject* Gobj) {
  WhenPresent(fTime, Gobj, [](GameObject* present) { Cinematic::Kill(present); });
}

void Func::Destroy(float fTime, engine::Component* Gobj) {
  // The component's own id is kept, not that of its object, so only the component is destroyed.
  TimeMgr::Wait(fTime, nullptr, [component = Keep(Gobj)] {
    if (engine::Component* present = Look<engine::Component>(component)) Cinematic::Kill(present);
  });
}

GameObject* Func::CreateObj(float fTime, GameObject* Gobj, GameObject* TarGobj, HierarchyForCreate CreType,
                            bool SameScaleAsTar) {
  GameObject* copy = Cinematic::Create(Gobj, TarGobj, CreType, SameScaleAsTar);
  // The reveal goes through the same id lookup as other commands, so the caller may destroy the
  // copy before fTime is over. When Create returns null, nothing is scheduled.
  if (copy) DelayedSetable(fTime, copy, true);
  return copy;
}

void Func::LinearMove(float fTime, GameObject* Gobj, GameObject* TarGobj, engine::Vector3 BiasPos, float TargetTime,
                      float Accr, bool isBiasAbsolute, bool isLocal) {
  // [=] copies just the names the body uses. Keep the body to `object` and `target`: naming Gobj
  // or TarGobj there would store a raw pointer that may dangle by the time the delay ends.
  TimeMgr::Wait(fTime, nullptr, [=, object = Keep(Gobj), target = Keep(TarGobj)] {
    // The manager owns timers made with Start. fTime is the delay and TargetTime the length: 0.5
    // and 2 give a move that ends about 2.5 seconds from the call. LinearMoveTimer insists only on
    // the moved object; a null target is handed on to EndPoint.
    TimeMgr::Start<LinearMoveTimer>(Look(object), Look(target), BiasPos, TargetTime, Accr, isBiasAbsolute, isLocal);
  });
}

void Func::HermiteMove(float fTime, GameObject* Gobj, GameObject* TarGobj, engine::Vector3 BiasPos, float TargetTime,
                       float Ini_Len, float Ini_Angle, float Fnl_Len, float Fnl_Angle) {
  TimeMgr::Wait(fTime, nullptr, [=, object = Keep(Gobj), target = Keep(TarGobj)] {
    // The curve is worked out here, after the delay, from where both objects are now; if either is
    // null the timer removes itself.
    TimeMgr::Start<HermiteMoveTimer>(Look(object), Look(target), BiasPos, TargetTime, Ini_Len, Ini_Angle, Fnl_Len,
                                     Fnl_Angle);
  });
}

void Func::PointAt(float fTime, GameObject* Gobj, GameObject* TarObj, engine::Vector3 BiasPos, float TargetTime,
                   bool IsFollow, bool isBiasAbsolute, bool isLocal) {
  TimeMgr::Wait(fTime, nullptr, [=, object = Keep(Gobj), target = Keep(TarObj)] {
    TimeMgr::Start<RotationTimer>(Look(object), Look(target), BiasPos, TargetTime, IsFollow, isBiasAbsolute, isLocal);
  });
}

void Func::Follow(float fTime, GameObject* Gobj, GameObject* TarGobj, float TargetTime) {
  TimeMgr::Wait(fTime, nullptr, [=, object = Keep(Gobj), target = Keep(TarGobj)] {
    // A TargetTime of 0 or less does not skip the follow: FollowTimer turns it into 9999 seconds.
    TimeMgr::Start<FollowTimer>(Look(object), Look(target), TargetTime);
  });
}

void Func::ScaleChange(float fTime, GameObject* Gobj, GameObject* TarGobj, engine::Vector3 BiasPos, float fristTime,
                       float secondTime, float Accr) {
  TimeMgr::Wait(fTime, nullptr, [=, object = Keep(Gobj), target = Keep(TarGobj)] {
    TimeMgr::Start<ScaleChangeTimer>(Look(object), Look(target), BiasPos, fristTime, secondTime, Accr);
  });
}
