// Contacts of a race car. Sections, in order: creation and the contact boxes; triggers;
// other cars' boxes (bumps and shoves); obstacles; rockets; dips in the road; the shove;
// the fall-off watch and putting a car back; pause, invincibility and the AI car's move state.
#include "game/race/car_collision.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "game/framework/dispatcher.h"
#include "game/race/ai_car.h"
#include "game/race/contact_box.h"
#include "game/race/contact_feedback.h"
#include "game/race/on_layer.h"
#include "game/race/player_controller.h"
#include "game/race/weapon.h"
#include "game/timers/time_mgr.h"

namespace {

constexpr float kGroundProbeLength = 2.0f;
constexpr float kShoveSeconds = 0.1f;
constexpr float kVanishSeconds = 1.0f;        // an obstacle hides the car this long
constexpr float kObstacleGraceSeconds = 3.0f;  // and keeps it untouchable this long in all
constexpr float kKnockedOverSeconds = 2.0f;    // a rocket knocks the car out this long
constexpr float kRocketGraceSeconds = 4.0f;    // and keeps it untouchable this long in all
constexpr float kFallDepth = 20.0f;
constexpr float kFallSeconds = 0.5f;
constexpr float kLoseDelaySeconds = 1.0f;      // after the fall, so the race is lost 1.5 s after leaving the road
constexpr float kDipDepth = 0.3f;
constexpr float kDipSeconds = 0.2f;
// A rocket's push, applied once as a force over one physics step.
constexpr float kRocketPushForward = 6000.0f;
constexpr float kRocketPushUp = 2000.0f;
// The rocket's turning push would spin the car far beyond what a rigid body allows, so the
// car tumbles at the usual top spin of a rigid body, 7 radians a second.
constexpr float kTumbleDegreesPerSecond = 7.0f * 180.0f / 3.1415927f;
// More box colliders than a car carries: its three contact boxes and its model's box.
constexpr std::size_t kBoxesPerCar = 16;

void PlaySpark(const engine::Transform& box) {
  if (box.childCount() == 0) return;
  if (auto* spark = box.GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>()) spark->Play();
}

CarCollision* CarOfBox(const engine::Transform& box) {
  const engine::Transform* handler = box.parent();
  return handler ? handler->gameObject()->GetComponent<CarCollision>() : nullptr;
}

}  // namespace

void CarCollision::Awake() {
  ground_ = engine::LayerMask::GetMask({"Ground"});
  boxes_.reserve(kBoxesPerCar);
  AddContactBoxes();
  if (isAiCar) return;
  engine::GameObject* player = engine::GameObject::FindWithTag("Player");
  if (!player) return;
  pathFollower = player->GetComponent<PathFollower>();
  if (auto* controller = player->GetComponent<Korvane::PlayerController>()) carHorizontal = controller->horizontalAni;
}

// The engine tells each collider's own object what it touches; the boxes pass it on here.
void CarCollision::AddContactBoxes() {
  for (engine::Transform* child : transform().children()) {
    engine::GameObject* box = child->gameObject();
    if (box->GetComponent<engine::Collider>() && !box->GetComponent<ContactBox>()) box->AddComponent<ContactBox>();
  }
}

bool CarCollision::OwnCollider(const engine::Collider* other) const {
  const engine::Transform* carrier = carHorizontal.get();
  return carrier && other->transform().IsChildOf(carrier);
}

void CarCollision::OnTriggerEnter(engine::Collider* other) {
  if (!other || OwnCollider(other)) return;
  engine::GameObject* object = other->gameObject();
  if (OnLayer(*object, "Collision")) {
    OnCarBox(other, true);
  } else if (OnLayer(*object, "Obstacle")) {
    HitObstacle();
  } else if (object->CompareTag("Rocket")) {
    if (!isAiCar) return;
    HitByRocket(object);
  }
  if (object->CompareTag("FallGround") && !isAiCar) Dip(object);
}

void CarCollision::OnTriggerStay(engine::Collider* other) {
  if (!other || OwnCollider(other) || !OnLayer(*other->gameObject(), "Collision")) return;
  OnCarBox(other, false);
}

// A box of another car: its rear slows this car and boosts the other; its side, met while
// this car moves into it, shoves both cars apart. Sparks and shake only when contact begins.
void CarCollision::OnCarBox(engine::Collider* other, bool entering) {
  const engine::Transform& box = other->transform();
  CarCollision* otherCar = CarOfBox(box);
  const std::string& name = box.gameObject()->name();
  bool contact = false;
  if (name == "Back") {
    if (!isAiCar) ContactFeedback::Soft();
    if (PathFollower* follower = pathFollower.get()) follower->ForwardCollision();
    if (PathFollower* follower = otherCar ? otherCar->pathFollower.get() : nullptr) follower->BackCollision();
    contact = true;
  } else if (name == "Right" && state == kHeadingLeft) {
    RightCrash();
    if (otherCar) otherCar->LeftCrash();
    contact = true;
  } else if (name == "Left" && state == kHeadingRight) {
    LeftCrash();
    if (otherCar) otherCar->RightCrash();
    contact = true;
  }
  if (contact && (!isAiCar || (otherCar && !otherCar->isAiCar))) ContactFeedback::Play(ContactFeedback::Sound::Bump);
  if (!entering) return;
  if (contact) PlaySpark(box);
  if (!isAiCar) ContactFeedback::FullShake();
}

// Invincible first: hiding the car switches its boxes off in the hierarchy, and a car made
// invincible while hidden would keep live boxes and could vanish on the same obstacle again.
void CarCollision::HitObstacle() {
  InvincibilityState(true);
  PauseState(true);
  if (engine::Transform* carrier = carHorizontal.get()) carrier->gameObject()->SetActive(false);
  TimeMgr::Wait(kVanishSeconds, this, [this] {
    if (engine::Transform* carrier = carHorizontal.get()) carrier->gameObject()->SetActive(true);
    PauseState(false);
  });
  TimeMgr::Wait(kObstacleGraceSeconds, this, [this] { InvincibilityState(false); });
}

void CarCollision::HitByRocket(engine::GameObject* rocket) {
  engine::Transform* carrier = carHorizontal.get();
  if (!carrier) return;
  ContactFeedback::Heavy();
  ContactFeedback::Play(ContactFeedback::Sound::KnockedFlying);
  const engine::Vector3 rest = carrier->localPosition();
  if (Weapon* weapon = rocket->GetComponent<Weapon>()) weapon->Reset(transform().parent());
  rocket->SetActive(false);
  PauseState(true);
  InvincibilityState(true);
  if (AICar* driver = Driver()) driver->SetEnabled(false);

  auto* body = carrier->gameObject()->AddComponent<engine::Rigidbody>();
  const float step = engine::Time::fixedDeltaTime() / body->mass;
  body->SetVelocity((kRocketPushForward * carrier->forward() + kRocketPushUp * carrier->up()) * step);
  const engine::Quaternion upright = carrier->localRotation();
  // Linked to the carrier: the tween ends before the carrier could be gone.
  engine::Tweens::To([] { return 0.0f; },
                     [carrier, upright](float degrees) {
                       carrier->SetLocalRotation(upright * engine::AngleAxis(degrees, engine::Vector3(1, 0, 0)));
                     },
                     kTumbleDegreesPerSecond * kKnockedOverSeconds, kKnockedOverSeconds, carrier)
      .SetEase(engine::Ease::Linear);
  ContactFeedback::FullShake();
  TimeMgr::Wait(kKnockedOverSeconds, this, [this, rest] { PutBackAfterRocket(rest); });
  TimeMgr::Wait(kRocketGraceSeconds, this, [this] { InvincibilityState(false); });
}

void CarCollision::PutBackAfterRocket(engine::Vector3 restPosition) {
  if (engine::Transform* carrier = carHorizontal.get()) {
    engine::Tweens::Kill(carrier, false);
    carrier->SetLocalPositionAndRotation(restPosition, engine::kIdentityRotation);
    if (auto* body = carrier->gameObject()->GetComponent<engine::Rigidbody>()) {
      body->SetEnabled(false);
      engine::Destroy(body);
    }
  }
  if (AICar* driver = Driver()) driver->SetEnabled(true);
  PauseState(false);
}

// The body sinks while its wheels stay on the road, then comes back up.
void CarCollision::Dip(engine::GameObject* marker) {
  ContactFeedback::Heavy();
  ContactFeedback::VerticalShake();
  if (engine::ParticleSystem* effect = fallDownEffect.get()) effect->Play();
  marker->SetActive(false);
  engine::Transform* body = car.get();
  if (!body || body->childCount() == 0) return;
  const float wheelY = body->GetChild(0)->localPosition().y;
  engine::Tweens::LocalMoveY(body, -kDipDepth, kDipSeconds)
      .SetLink(this)
      .OnStart([this, wheelY] { MoveWheels(wheelY + kDipDepth); })
      .OnComplete([this, wheelY] {
        engine::Tweens::LocalMoveY(car.get(), 0.0f, kDipSeconds).SetLink(this).OnStart([this, wheelY] {
          MoveWheels(wheelY);
        });
      });
}

void CarCollision::MoveWheels(float localY) {
  engine::Transform* body = car.get();
  if (!body) return;
  for (engine::Transform* wheel : body->children()) engine::Tweens::LocalMoveY(wheel, localY, kDipSeconds);
}

// A falling car is not shoved: the shove would kill the fall's tween, and the car would hang
// paused over the edge for the rest of the race instead of coming back.
void CarCollision::Crash(float side) {
  if (isCrash || isAction) return;
  engine::Transform* carrier = carHorizontal.get();
  if (!carrier) return;
  if (!isAiCar) ContactFeedback::Soft();
  isCrash = true;
  engine::Tweens::Kill(carrier, false);
  AiCarMoveState(false);
  const float distance = engine::Random::Range(1.5f, 2.5f);
  const engine::Vector3 from = carrier->localPosition();
  engine::Tweens::LocalMove(carrier, {from.x + side * distance, from.y, from.z}, kShoveSeconds)
      .SetLink(this)
      .OnComplete([this] {
        isCrash = false;
        AiCarMoveState(true);
      });
}

bool CarCollision::GroundBelow(const engine::Transform& from) {
  return engine::Physics::Raycast(from.position(), -from.up(), kGroundProbeLength, ground_);
}

void CarCollision::OutLoadAction() {
  // A car hidden by an obstacle is not on the road to fall from.
  if (isAction || !gameObject()->activeInHierarchy()) return;
  if (GroundBelow(transform())) return;
  const engine::Transform* left = transform().Find("Left");
  const engine::Transform* right = transform().Find("Right");
  const bool leftGround = left && GroundBelow(*left);
  const bool rightGround = right && GroundBelow(*right);
  // Road under both sides is a gap the car spans, not a fall: left paused and falling, the
  // car would stand still for the rest of the race.
  if (leftGround && rightGround) return;
  Fall(leftGround, rightGround);
}

void CarCollision::Fall(bool leftGround, bool rightGround) {
  engine::Transform* carrier = carHorizontal.get();
  if (!carrier) return;
  PauseState(true);
  const engine::Vector3 local = carrier->localPosition();
  const float edge = std::fabs(resetX);
  engine::Vector3 reset{0.0f};
  if (local.x < 0) reset = {-edge, local.y, local.z};
  if (local.x > 0) reset = {edge, local.y, local.z};
  isAction = true;
  InvincibilityState(true);
  engine::Transform* model = carModel.get();
  if (leftGround) engine::Tweens::LocalRotate(model, {0.0f, 0.0f, -90.0f}, kFallSeconds).SetLink(this);
  if (rightGround) engine::Tweens::LocalRotate(model, {0.0f, 0.0f, 90.0f}, kFallSeconds).SetLink(this);
  engine::Tweens::LocalMove(carrier, {local.x, local.y - kFallDepth, local.z}, kFallSeconds)
      .SetLink(this)
      .OnComplete([this, reset] { PutBackAfterFall(reset); });
}

// An AI car comes back at the road edge on the side where it fell; the player's fall loses.
void CarCollision::PutBackAfterFall(engine::Vector3 resetPosition) {
  if (!isAiCar) {
    TimeMgr::Wait(kLoseDelaySeconds, this,
                  [] { Korvane::Dispatcher::Instance().SendMessage(Korvane::MessageType::GameLose); });
    return;
  }
  isAction = false;
  PauseState(false);
  if (engine::Transform* carrier = carHorizontal.get()) carrier->SetLocalPosition(resetPosition);
  if (engine::Transform* model = carModel.get()) {
    engine::Tweens::Kill(model, false);
    model->SetLocalRotation(engine::kIdentityRotation);
  }
  InvincibilityState(false);
}

void CarCollision::PauseState(bool isPause) {
  PathFollower* follower = pathFollower.get();
  if (!follower) return;
  follower->pause = isPause;
  if (auto* controller = follower->GetComponent<Korvane::PlayerController>()) controller->isPause = isPause;
}

void CarCollision::InvincibilityState(bool result) {
  if (AICar* driver = isAiCar ? Driver() : nullptr) driver->isInvincibilityState = result;
  boxes_.clear();
  gameObject()->GetComponentsInChildren(boxes_);
  for (engine::BoxCollider* box : boxes_) box->SetEnabled(!result);
  if (const engine::Transform* model = carModel.get())
    if (auto* box = model->gameObject()->GetComponent<engine::BoxCollider>()) box->SetEnabled(!result);
}

void CarCollision::AiCarMoveState(bool result) {
  if (AICar* driver = isAiCar ? Driver() : nullptr) driver->isMove = result;
}

AICar* CarCollision::Driver() const { return gameObject()->GetComponentInParent<AICar>(); }
