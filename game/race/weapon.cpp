/*
 * Runs a rocket through a cycle steered by flags: waiting and searching, climbing, homing, then
 * back at rest. Update counts down the wait, locks a target through FindForwardCar and launches
 * with Fight; the end of the climb and a short delay lead to StartHoming, after which Update calls
 * Home. ReturnToRest closes the cycle, reached from Reset or from Home when the target is gone,
 * and frees the target's lock so that the rocket can launch again.
 */
#include "game/race/weapon.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/tween/tweens.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/race/contact_feedback.h"
#include "game/timers/time_mgr.h"

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

namespace {

constexpr float kClimbSeconds = 0.5f;
constexpr float kClimbLookAhead = 0.05f;  // the rocket faces a little way along its climb
constexpr float kExplosionSeconds = 3.0f;
constexpr float kHomingStart = 0.05f;
constexpr float kHomingGrowth = 0.5f;  // per second
const engine::Vector3 kClimb{0.0f, 10.0f, 2.0f};
const engine::Vector3 kAimAbove{0.0f, 2.0f, 0.0f};

engine::ParticleSystem* Effect(const engine::Transform* at) {
  return at ? at->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

}  // namespace

void Weapon::Start() {
  if (engine::GameObject* player = engine::GameObject::FindWithTag("Player"))
    speedController = player->GetComponent<SpeedController>();
  timer = cd;
  // The rest pose is kept relative to the parent, so it still fits after the car has driven on.
  initialPos = transform().localPosition();
  initialEuler = engine::EulerAngles(transform().localRotation());
  initialParent = transform().parent();
  Listen(true);
}

void Weapon::OnDestroy() { Listen(false); }

void Weapon::Listen(bool subscribe) {
  for (MessageType type : {MessageType::GameWin, MessageType::GameLose}) {
    const EventListenerDelegate listener(this, &Weapon::GameStop);
    if (subscribe) {
      Dispatcher::Instance().AddListener(type, listener);
    } else {
      Dispatcher::Instance().RemoveListener(type, listener);
    }
  }
}

void Weapon::GameStop(Korvane::Message&) { isGameStop = true; }

void Weapon::Update() {
  if (isGameStop) return;
  if (isPrepare) {
    if (timer > 0) {
      timer -= engine::Time::deltaTime();
    } else {
      FindForwardCar();
      // The timer is refilled only once a target is found; until then it stays at or below zero
      // and the search repeats every frame.
      if (targetObj) {
        canAttack = true;
        isPrepare = false;
        timer = cd;
      }
    }
  }
  // canAttack stays set during the flight, so isFight is what keeps the launch from repeating.
  if (canAttack && targetObj && !isFight) Fight();
  if (isFollow) Home();
}

bool Weapon::HasMoved(const PathFollower& follower) {
  return follower.isReverse ? follower.distanceTravelled != 0 : follower.distanceTravelled > 0;
}

void Weapon::FindForwardCar() {
  targetObj.reset();
  const SpeedController* pace = speedController.get();
  const PathFollower* player = pace ? pace->GetComponent<PathFollower>() : nullptr;
  if (!player) return;
  PathFollower* chosen = nullptr;
  for (const engine::Handle<PathFollower>& entry : pace->aiCarPathFollow) {
    PathFollower* follower = entry.get();
    // Skipping locked cars keeps two rockets off one target. With the player at 100 and moving
    // cars at 90, 120 and 150, the car at 150 is chosen, or the one at 120 if 150 is locked.
    if (!follower || follower->isLock || follower->distanceTravelled < player->distanceTravelled) continue;
    if (!HasMoved(*follower)) continue;
    if (!chosen || follower->distanceTravelled > chosen->distanceTravelled) chosen = follower;
  }
  if (!chosen) return;
  chosen->isLock = true;
  targetObj = chosen->gameObject();
}

void Weapon::PlayTrail(bool play) {
  engine::ParticleSystem* trail = Effect(transform().Find("Obj/Trail"));
  if (!trail) return;
  if (play) {
    trail->Play();
  } else {
    trail->Stop();
  }
}

void Weapon::Fight() {
  isFight = true;
  PlayTrail(true);
  ContactFeedback::Play(ContactFeedback::Sound::RocketLaunch);
  const engine::Vector3 p = transform().localPosition();
  rocketPath = {p, p + kClimb};
  // The path is in the parent's space, so the rocket travels with the car while it climbs. With
  // the default luping, homing starts about 0.6 s after launch: 0.5 s of climb and 0.1 s of pause.
  engine::Tweens::LocalPath(&transform(), rocketPath, kClimbSeconds, engine::PathType::Linear,
                            engine::PathMode::Full3D, kClimbLookAhead)
      .SetLink(this)
      .OnComplete([this] { TimeMgr::Wait(luping, this, [this] { StartHoming(); }); });
}

void Weapon::StartHoming() {
  value = kHomingStart;
  if (engine::CapsuleCollider* shape = collider.get()) shape->SetEnabled(true);
  isFollow = true;
  // PropCollision clears isGetProp on this message, so the player can take another box while the
  // rocket is still flying.
  Dispatcher::Instance().SendMessage(MessageType::PropUse);
  // From here on the rocket flies on its own, no longer carried by the player's car.
  const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  transform().SetParent(player ? player->transform().parent() : nullptr, true);
}

void Weapon::Home() {
  const engine::GameObject* target = targetObj.get();
  const AICar* driver = target ? target->GetComponent<AICar>() : nullptr;
  const engine::Transform* carrier = driver ? driver->carHorizontal.get() : nullptr;
  // The target left the race (its scene object is gone): nothing to hit, so the rocket goes
  // back to rest and hides, as after a hit.
  if (!carrier) {
    ReturnToRest();
    gameObject()->SetActive(false);
    return;
  }
  const engine::Vector3 aim = target->transform().TransformPoint(carrier->localPosition() + kAimAbove);
  const engine::Vector3 from = transform().position();
  const engine::Vector3 towards = aim - from;
  // At zero distance there is no direction to face, and normalizing would divide by zero.
  if (glm::dot(towards, towards) > 0) transform().SetRotation(engine::LookRotation(glm::normalize(towards)));
  // Each frame covers a share of the remaining gap, not a fixed distance. The share grows from
  // 0.05 by 0.5 per second, so after about 1.9 s it reaches 1 and the rocket lands on the aim
  // point.
  transform().SetPosition(from + towards * engine::Clamp01(value));
  value += kHomingGrowth * engine::Time::deltaTime();
}

void Weapon::Reset(engine::Transform* obj) {
  ContactFeedback::Play(ContactFeedback::Sound::RocketBlast);
  if (engine::CapsuleCollider* shape = collider.get()) shape->SetEnabled(false);
  isFollow = false;
  engine::ParticleSystem* explosion = rocketEffect.get();
  if (explosion && obj) {
    engine::Transform& blast = explosion->transform();
    // Parenting to obj first makes the zero local pose below mean obj's own position.
    blast.SetParent(obj, true);
    blast.SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::kIdentityRotation);
    // Three levels up, so that it stays at the spot instead of riding on with the car.
    engine::Transform* spot = obj;
    for (int level = 0; level < 3 && spot; ++level) spot = spot->parent();
    blast.SetParent(spot, true);
    explosion->Play();
    TimeMgr::Wait(kExplosionSeconds, this, [this] {
      engine::ParticleSystem* effect = rocketEffect.get();
      if (!effect) return;
      effect->Stop();
      effect->transform().SetParent(transform().parent(), true);
    });
  }
  ReturnToRest();
}

void Weapon::ReturnToRest() {
  isFollow = false;
  isFight = false;
  PlayTrail(false);
  canAttack = false;
  isPrepare = true;
  // A climb still running would keep writing the local position and undo the rest pose set below.
  engine::Tweens::Kill(&transform(), false);
  transform().SetParent(initialParent.get(), false);
  transform().SetLocalPositionAndRotation(initialPos, engine::Euler(initialEuler));
  if (engine::GameObject* target = targetObj.get())
    if (auto* follower = target->GetComponent<PathFollower>()) follower->isLock = false;
  targetObj.reset();
}
