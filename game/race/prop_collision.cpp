#include "game/race/prop_collision.h"

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/tween/tweens.h"
#include "game/framework/dispatcher.h"
#include "game/race/contact_feedback.h"
#include "game/race/on_layer.h"
#include "game/race/player_account.h"
#include "game/timers/time_mgr.h"

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

namespace {

constexpr float kComeBackSeconds = 0.5f;
constexpr float kRollSeconds = 2.0f;
constexpr float kRollRestSeconds = 0.5f;

// Puts a taken pick-up back on the road. Tied to the pick-up itself, so it comes back even
// when the car that took it is gone, and never once the pick-up is.
void ComeBack(engine::GameObject* pickUp, bool payPlayer) {
  TimeMgr::Wait(kComeBackSeconds, pickUp, [pickUp, payPlayer] {
    pickUp->SetActive(true);
    if (PlayerAccount* account = PlayerAccount::registered.get(); payPlayer && account)
      account->AddMoney(PropCollision::kCoinValue);
  });
}

}  // namespace

void PropCollision::Start() {
  Dispatcher::Instance().AddListener(MessageType::PropUse, EventListenerDelegate(this, &PropCollision::PropUse));
}

void PropCollision::OnDestroy() {
  Dispatcher::Instance().RemoveListener(MessageType::PropUse, EventListenerDelegate(this, &PropCollision::PropUse));
}

void PropCollision::PropUse(Korvane::Message&) { isGetProp = false; }

void PropCollision::Update() {
  if (pendingArms_ > 0 && ArmOneHidden()) pendingArms_ = 0;
}

void PropCollision::OnTriggerEnter(engine::Collider* other) {
  if (!other) return;
  engine::GameObject* object = other->gameObject();
  // A pick-up already taken (by another of this car's colliders in the same step) is gone.
  if (!object->activeInHierarchy()) return;
  if (OnLayer(*object, "Cube")) {
    TakeBox(object);
  } else if (OnLayer(*object, "Coin")) {
    TakeCoin(object);
  }
}

void PropCollision::TakeCoin(engine::GameObject* coin) {
  coin->SetActive(false);
  ++coinsTaken;
  if (!isAiCar) ContactFeedback::Play(ContactFeedback::Sound::Coin);
  ComeBack(coin, !isAiCar);
}

void PropCollision::TakeBox(engine::GameObject* box) {
  if (isAction) return;
  if (!isAiCar) {
    if (isGetProp) return;
    isGetProp = true;
  }
  isAction = true;
  box->SetActive(false);
  ComeBack(box, false);
  if (isAiCar) return;
  if (const engine::GameObject* roller = RollCube(); roller && roller->activeSelf()) return;
  Dispatcher::Instance().SendMessage(MessageType::PropGet);
  StartRoller();
}

engine::GameObject* PropCollision::RollCube() const {
  engine::Transform* roller = transform().Find("RollCube");
  return roller ? roller->gameObject() : nullptr;
}

// The strip scrolls until the picture it stops at stands where the strip's origin was.
void PropCollision::StartRoller() {
  if (engine::GameObject* roller = RollCube()) roller->SetActive(true);
  engine::Vector2 from{0.0f}, to{0.0f};
  if (const engine::UiRect* strip = rollTr.get()) {
    from = strip->anchoredPosition;
    const engine::Transform* picture = strip->transform().Find("PropImg");
    const engine::UiRect* stop = picture ? picture->gameObject()->GetComponent<engine::UiRect>() : nullptr;
    if (stop) to = {stop->anchoredPosition.x, -stop->anchoredPosition.y};
  }
  engine::Tweens::To([] { return 0.0f; },
                     [this, from, to](float share) {
                       if (engine::UiRect* strip = rollTr.get()) strip->anchoredPosition = from + (to - from) * share;
                     },
                     1.0f, kRollSeconds, this)
      .OnComplete([this] { TimeMgr::Wait(kRollRestSeconds, this, [this] { StopRoller(); }); });
}

void PropCollision::StopRoller() {
  isAction = false;
  if (engine::GameObject* roller = RollCube()) roller->SetActive(false);
  if (engine::UiRect* strip = rollTr.get()) strip->anchoredPosition = {0.0f, 0.0f};
  ArmRockets();
}

void PropCollision::ArmRockets() {
  bool armed = false;
  for (const engine::Handle<engine::GameObject>& entry : rocket) {
    engine::GameObject* weapon = entry.get();
    if (!weapon || weapon->activeSelf()) continue;
    weapon->SetActive(true);
    armed = true;
  }
  // Every rocket still in flight: without this the prop would be held, and every later box
  // refused, for the rest of the race.
  if (!armed && !rocket.empty()) pendingArms_ = 1;
}

bool PropCollision::ArmOneHidden() {
  for (const engine::Handle<engine::GameObject>& entry : rocket) {
    engine::GameObject* weapon = entry.get();
    if (!weapon || weapon->activeSelf()) continue;
    weapon->SetActive(true);
    return true;
  }
  return false;
}
