/*
 * Forwards static calls to the current world's tween system. Each forwarding function fetches the
 * system anew through System() and tests it before use, so no pointer is kept here that could
 * outlive a world. When the test fails, counts come back as 0 and yes-or-no questions as false;
 * otherwise the system's own result is passed on unchanged.
 */
#include "engine/tween/tweens.h"

namespace engine {

TweenSystem* Tweens::System() {
  World* world = World::Current();
  return world ? world->GetSystem<TweenSystem>() : nullptr;
}

Tween Tweens::LocalMove(Transform* transform, const glm::vec3& to, float duration) {
  TweenSystem* system = System();
  return system ? system->LocalMove(transform, to, duration) : Tween();
}

Tween Tweens::LocalMoveX(Transform* transform, float to, float duration) {
  TweenSystem* system = System();
  return system ? system->LocalMoveX(transform, to, duration) : Tween();
}

Tween Tweens::LocalMoveY(Transform* transform, float to, float duration) {
  TweenSystem* system = System();
  return system ? system->LocalMoveY(transform, to, duration) : Tween();
}

Tween Tweens::LocalMoveZ(Transform* transform, float to, float duration) {
  TweenSystem* system = System();
  return system ? system->LocalMoveZ(transform, to, duration) : Tween();
}

Tween Tweens::LocalRotate(Transform* transform, const glm::vec3& eulerDegrees, float duration) {
  TweenSystem* system = System();
  return system ? system->LocalRotate(transform, eulerDegrees, duration) : Tween();
}

Tween Tweens::Scale(Transform* transform, const glm::vec3& to, float duration) {
  TweenSystem* system = System();
  return system ? system->Scale(transform, to, duration) : Tween();
}

Tween Tweens::To(FloatGetter getter, FloatSetter setter, float to, float duration, const Object* link) {
  TweenSystem* system = System();
  // The callables are handed on only when there is a system; otherwise they are destroyed with the
  // parameters and neither is ever called.
  return system ? system->To(std::move(getter), std::move(setter), to, duration, link) : Tween();
}

Tween Tweens::LocalPath(Transform* transform, std::span<const glm::vec3> waypoints, float duration,
                        PathType type, PathMode mode, float lookAhead) {
  TweenSystem* system = System();
  // The span is only a view and no points are copied here, so the caller's array must live at
  // least until this call returns.
  return system ? system->LocalPath(transform, waypoints, duration, type, mode, lookAhead) : Tween();
}

Sequence Tweens::NewSequence() {
  TweenSystem* system = System();
  return system ? system->NewSequence() : Sequence();
}

int Tweens::Kill(TweenHandle tween, bool complete) {
  TweenSystem* system = System();
  return system ? system->Kill(tween, complete) : 0;
}

int Tweens::Kill(const Object* target, bool complete) {
  TweenSystem* system = System();
  return system ? system->Kill(target, complete) : 0;
}

// Taking an id, this overload serves callers that no longer have the object itself at hand.
int Tweens::Kill(ObjectId target, bool complete) {
  TweenSystem* system = System();
  return system ? system->Kill(target, complete) : 0;
}

int Tweens::KillAll(bool complete) {
  TweenSystem* system = System();
  // Asks the current world's system alone; the systems of other worlds are not visited.
  return system ? system->KillAll(complete) : 0;
}

void Tweens::Pause(TweenHandle tween) {
  if (TweenSystem* system = System()) system->Pause(tween);
}

void Tweens::Play(TweenHandle tween) {
  if (TweenSystem* system = System()) system->Play(tween);
}

bool Tweens::IsActive(TweenHandle tween) {
  TweenSystem* system = System();
  // The && stops at a null system, so it is never dereferenced; false can therefore mean no system
  // as well as no active tween.
  return system && system->IsActive(tween);
}

bool Tweens::IsTweening(const Object* target) {
  TweenSystem* system = System();
  return system && system->IsTweening(target);
}

size_t Tweens::TotalPlaying() {
  TweenSystem* system = System();
  return system ? system->TotalPlaying() : 0;
}

}  // namespace engine
