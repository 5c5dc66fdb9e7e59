// The player's car. Sections, in order: creation and the bus; the car body from the garage's
// template; start of the race; rotation limits; pick-ups; the frame and the physics step; the
// orbit camera; steering (fingers, the drag, walls); speed animations; win and lose; the
// joystick moves of the capture tools.
#include "game/race/player_controller.h"

#include <cmath>
#include <utility>

#include "engine/core/event_log.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/math/math.h"
#include "engine/physics/physics.h"
#include "engine/ui/ui_event_system.h"
#include "game/framework/dispatcher.h"
#include "game/race/player_account.h"
#include "game/race/speed_controller.h"

namespace Korvane {

namespace {

constexpr float kAngleLimit = 90.0f;
// Clips change by a short cross-fade, so the car eases from one motion into the next.
constexpr float kClipFadeSeconds = 0.25f;
constexpr const char* kRestrictionWarning = "Rotation restrictions should be between -90 and 90 degrees.";

// Both ends are allowed, so 90 passes silently, while 120 logs the warning and comes back as 90,
// and -100 as -90.
float ClampRestriction(float angle) {
  if (angle >= -kAngleLimit && angle <= kAngleLimit) return angle;
  engine::Debug::LogWarning(kRestrictionWarning);
  return engine::Clamp(angle, -kAngleLimit, kAngleLimit);
}

}  // namespace

int PlayerController::CurrentScreenWidth() { return engine::CurrentInput().screenWidth(); }

// The division is on integers: 1080 pixels give 270, and 3 pixels give 0, which is raised to 1
// because DragStep divides by the result.
float PlayerController::SteeringDivisor(int screenWidth) {
  const int quarter = screenWidth / 4;
  return static_cast<float>(quarter < 1 ? 1 : quarter);
}

// The body is built here but its animator is taken only in OnStart. The idle clip gets a fade of
// zero, so PlayCarClip starts it outright.
void PlayerController::Awake() {
  BuildCarBody();
  engine::Time::SetTargetFrameRate(60);
  Listen(true);
  PlayCarClip("CarIdle", 0.0f);
}

void PlayerController::OnDestroy() { Listen(false); }

// One table serves both adding and removing, so a handler added here cannot be forgotten in
// OnDestroy. Removal passes a freshly built delegate, so the match has to rest on the object and
// method it names.
void PlayerController::Listen(bool subscribe) {
  using Handler = void (PlayerController::*)(Message&);
  const std::pair<MessageType, Handler> handlers[] = {{MessageType::GameStart, &PlayerController::StartRace},
                                                      {MessageType::GameLose, &PlayerController::LoseRace},
                                                      {MessageType::PropGet, &PlayerController::PropGet},
                                                      {MessageType::PropUse, &PlayerController::PropUse}};
  for (const auto& [type, handler] : handlers) {
    const EventListenerDelegate listener(this, handler);
    if (subscribe) {
      Dispatcher::Instance().AddListener(type, listener);
    } else {
      Dispatcher::Instance().RemoveListener(type, listener);
    }
  }
}

// With no account, no chosen car or no carrier, no body is made and arms and carCollision stay
// unset, which is why their users test the handles first.
void PlayerController::BuildCarBody() {
  const PlayerAccount* account = PlayerAccount::registered.get();
  engine::GameObject* chosen = account ? account->GetPlayerCar() : nullptr;
  engine::Transform* carrier = horizontalAni.get();
  if (!chosen || !carrier) return;
  engine::Transform* mount = carrier->Find("Rotation/CarPoint");
  engine::GameObject* body = engine::Instantiate(chosen, mount);
  // Bug reports and tools read from the log which car the player raced.
  if (engine::EventLog::enabled()) engine::EventLog::Emit("race", {{"car", std::string_view(chosen->name())}});
  // Clears whatever offset or turn the template carries, so the body sits exactly on its mount.
  body->transform().SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::kIdentityRotation);
  arms = &body->transform();
  if (engine::Transform* collision = body->transform().Find("Collision"))
    carCollision = collision->gameObject()->GetComponent<CarCollision>();
}

void PlayerController::StartRace(Message&) {
  // OnStart allows steering and starts the follower; GameStart then raises is_GameStart, without
  // which Update does nothing.
  OnStart();
  GameStart();
}

void PlayerController::OnStart() {
  PlayCarClip("CarMove", kClipFadeSeconds);
  // PlayerMove divides the stick's deflection by this. While it is still 0, PlayerMove takes the
  // share as 0 and walks at 1 unit per second.
  _maxJuli = 1;
  if (engine::Transform* body = arms.get()) body->gameObject()->SetActive(true);
  isUseJoystick = true;
  isCouldMove = true;
  if (engine::Transform* body = arms.get()) Ani = body->gameObject()->GetComponent<engine::Animator>();
  CheckRotationRestriction();
  if (PathFollower* follower = pathFollower.get()) follower->OnStart();
}

void PlayerController::GameStart() {
  // Squares up the root and the body, but leaves the carrier's sideways position as it is.
  transform().SetLocalRotation(engine::kIdentityRotation);
  if (engine::Transform* body = arms.get()) body->SetLocalRotation(engine::kIdentityRotation);
  is_GameStart = true;
}

// Each limit is clamped before the two are compared, so the swap works on legal values: a minimum
// of 120 with a maximum of 30 becomes 90 and 30, then 30 and 90. Equal limits are accepted.
void PlayerController::CheckRotationRestriction() {
  minVerticalAngle = ClampRestriction(minVerticalAngle);
  maxVerticalAngle = ClampRestriction(maxVerticalAngle);
  if (maxVerticalAngle < minVerticalAngle) {
    engine::Debug::LogWarning("maxVerticalAngle should be greater than minVerticalAngle.");
    std::swap(minVerticalAngle, maxVerticalAngle);
  }
}

// GameLose sends the message handled here, so calling GameLose from this handler would set off an
// endless exchange.
void PlayerController::LoseRace(Message&) { is_GameStart = false; }

void PlayerController::PropGet(Message&) {
  if (engine::GameObject* icon = headIcon.get()) icon->SetActive(false);
  if (engine::GameObject* name = playerName.get()) name->SetActive(false);
}

void PlayerController::PropUse(Message&) {
  if (engine::GameObject* icon = headIcon.get()) icon->SetActive(true);
  if (engine::GameObject* name = playerName.get()) name->SetActive(true);
}

void PlayerController::Update() {
  if (isPause || !is_GameStart) return;
  if (is_camMove) OrbitCamera();
  if (is_GameFinish) return;
  if (!isJoystick && isBeginMove && isAutoMove) AutoMove();
  if (!isCouldMove || !isUseJoystick || !is_GameStart) return;
  // Steering goes first, so the heading it writes is in place when the contact handler runs in the
  // same frame. The animation check goes last and judges the speed after the follower's tick.
  Steer();
  if (SpeedController* pace = Pace()) pace->OnUpdate();
  if (PathFollower* follower = pathFollower.get()) follower->OnUpdate();
  if (CarCollision* collision = carCollision.get()) collision->OnUpdate();
  SwitchSpeedAnimation();
}

void PlayerController::FixedUpdate() {
  // Unlike Update, this tests neither isPause nor is_GameStart, so the AI cars' target speeds are
  // adjusted before the start and during a pause too.
  if (SpeedController* pace = Pace()) pace->OnFixedUpdate();
}

SpeedController* PlayerController::Pace() const { return GetComponent<SpeedController>(); }

// This sets the follower's own pause flag, not isPause, so Update keeps steering. Nothing in this
// class clears the flag again.
void PlayerController::OnCollisionEnter(const engine::Collision& collision) {
  if (!collision.gameObject || collision.gameObject->layer() != engine::Layers::NameToLayer("Water")) return;
  if (PathFollower* follower = pathFollower.get()) follower->pause = true;
}

void PlayerController::OrbitCamera() {
  engine::GameObject* rig = Cam.get();
  if (!rig) return;
  if (RaceCamera* chase = rig->GetComponent<RaceCamera>()) chase->SetEnabled(true);
  // The delay is used up by calls to this method, not by the clock alone; the chase camera is
  // already switched on while it runs.
  if (WaitTime > 0) {
    WaitTime -= engine::Time::deltaTime();
    return;
  }
  engine::Transform* pivot = rig->transform().Find("Ani");
  engine::Transform* carrier = horizontalAni.get();
  if (!pivot || !carrier) return;
  // The same turn is applied to the pivot's offset from the carrier and to its rotation, so it
  // keeps its view of the car while circling. At 20 degrees per second a full circle takes 18
  // seconds.
  const engine::Quaternion turn = engine::AngleAxis(20.0f * engine::Time::deltaTime(), engine::kWorldUp);
  const engine::Vector3 centre = carrier->position();
  pivot->SetPositionAndRotation(centre + turn * (pivot->position() - centre), turn * pivot->rotation());
}

void PlayerController::SetHeading(int code) {
  if (CarCollision* collision = carCollision.get()) collision->state = code;
}

// A finger that went down on the interface (a button, a panel) does not steer; a world with
// no interface event system has nothing on screen that takes fingers.
bool PlayerController::FingerOnInterface(int fingerId) const {
  const auto* events = gameObject()->world().GetSystem<engine::UiEventSystem>();
  return events && events->IsPointerOverUi(fingerId);
}

// One finger off the interface either drags or, with the button up or isStopHMove set, straightens
// the car. Any other touch count, or a finger on the interface, only drops the drag anchor.
void PlayerController::Steer() {
  const engine::Input& input = engine::CurrentInput();
  const bool oneSteeringFinger = input.touchCount() == 1 && !FingerOnInterface(input.GetTouch(0).fingerId);
  if (oneSteeringFinger) {
    if (input.GetMouseButton(0) && !isStopHMove) {
      DragStep(input.GetTouch(0).position);
      return;
    }
    SetHeading(kHeadingStraight);
    engine::Transform* carrier = horizontalAni.get();
    if (carrier && carrier->childCount() > 0) {
      engine::Transform* tilt = carrier->GetChild(0);
      // Takes off about a quarter of the remaining tilt per call, so 20 degrees become roughly 15,
      // then 11.
      tilt->SetLocalRotation(engine::Lerp(tilt->localRotation(), engine::kIdentityRotation, 0.25f));
    }
  }
  // The drag returns before this line and so keeps its anchor between frames. Clearing it
  // elsewhere stops a finger lifted at x 200 and put down at 800 from counting as a 600 pixel
  // drag.
  is_startvolume = false;
}

void PlayerController::DragStep(engine::Vector2 finger) {
  if (!is_startvolume) {
    firstclickpos = finger;
    is_startvolume = true;
  }
  // The first frame of a drag ends here, since the anchor has just been set to the finger.
  if (finger == firstclickpos) {
    SetHeading(kHeadingStraight);
    return;
  }
  engine::Transform* carrier = horizontalAni.get();
  if (!carrier) return;
  nextclickpos = finger;
  // The anchor's x is moved up at the end of each step, so this is the travel since the last step,
  // not since the touch began.
  const float moved = finger.x - firstclickpos.x;
  horizontal = moved / lingMingDuType2;
  // A fixed response per frame, as the game is tuned: a quarter screen asks for 16 units.
  const engine::Vector3 now = carrier->localPosition();
  // On a 1080 pixel screen a 27 pixel move gives horizontal 0.1 and a target 1.6 units to the
  // side. A step of zero probes the left side.
  x = checkWall(now.x + 16.0f * horizontal, horizontal <= 0);
  if (moved > 0) SetHeading(kHeadingRight);
  if (moved < 0) SetHeading(kHeadingLeft);
  // Covers half the distance, 0.8 of those 1.6 units. The rest is not carried over, because the
  // next target starts from the new position.
  carrier->SetLocalPosition({now.x + 0.5f * (x - now.x), now.y, now.z});
  // Only x follows the finger: the anchor's y stays where the touch began.
  firstclickpos.x = finger.x;
}

// Casts a ray from the car's middle to the outer edge the car would have at the target. The result
// becomes the carrier's local x, so probe and carrier must share the same sideways axis and
// origin. If a probe is not set, the target is returned unchecked.
float PlayerController::checkWall(float target, bool isleft) {
  engine::Transform* probe = playerCheck.get();
  engine::Transform* middle = playerCheckMiddle.get();
  engine::Transform* edge = isleft ? playerCheckLeft.get() : playerCheckRight.get();
  if (!probe || !middle || !edge) return target;
  // Local z is set back to 0 because an earlier hit may have moved the probe off it.
  probe->SetLocalPosition({target, probe->localPosition().y, 0.0f});
  const engine::Vector3 from = middle->position();
  const engine::Vector3 gap = edge->position() - from;
  const float length = glm::length(gap);
  // Coinciding points would mean dividing by zero, so they give a zero direction instead.
  const engine::Vector3 direction = length > 0.00001f ? gap / length : engine::Vector3(0.0f);
  engine::RaycastInfo hit;
  if (!engine::Physics::Raycast(from, direction, hit, length, engine::LayerMask::GetMask({"Wall"}))) return target;
  // Writing the hit as a world position and reading back the local one converts it to the probe's
  // parent space. A wall at local x 2 on the right yields 1.75; one at -2 on the left yields
  // -1.75.
  probe->SetPosition({hit.point.x, probe->position().y, hit.point.z});
  return probe->localPosition().x + (isleft ? 0.25f : -0.25f);
}

// isSpeedMax remembers which clip was last asked for, so a cross-fade starts only on a change and
// is not restarted every frame.
void PlayerController::SwitchSpeedAnimation() {
  const PathFollower* follower = pathFollower.get();
  if (!follower) return;
  if (follower->CheckSpeedMax() && !isSpeedMax) {
    isSpeedMax = true;
    PlayCarClip("CarSpeedMax", kClipFadeSeconds);
  } else if (!follower->CheckSpeedMax() && isSpeedMax) {
    isSpeedMax = false;
    PlayCarClip("CarMove", kClipFadeSeconds);
  }
}

void PlayerController::PlayCarClip(const char* clip, float fadeSeconds) {
  engine::Animation* player = carAni.get();
  if (!player) return;
  if (fadeSeconds > 0) {
    player->CrossFade(clip, fadeSeconds);
  } else {
    player->Play(clip);
  }
}

void PlayerController::MoveInRightJoyStick(engine::Vector2 w) {
  if (is_GameFinish || !isCouldMove) return;
  // A small dead zone: 0.04 on both axes rounds to 0 and is ignored, while 0.06 on either one
  // rounds to 1 and counts.
  if (std::round(w.x * 10.0f) == 0.0f && std::round(w.y * 10.0f) == 0.0f) return;
  if (!isUseJoystick) return;
  isJoystick = true;
  isBeginMove = true;
}

// Dropping isJoystick is what lets Update call AutoMove, provided the stick has been moved and
// isAutoMove is set.
void PlayerController::Stand() {
  if (engine::CurrentInput().GetMouseButtonUp(0)) isHold = false;
  if (is_GameFinish || !isUseJoystick || isHold) return;
  isJoystick = false;
}

// This skips OnStart, so isCouldMove keeps its value and steering stays off if OnStart has never
// run.
void PlayerController::Running() {
  if (!is_GameFinish && !is_GameStart) GameStart();
}

void PlayerController::GameWin() {
  is_GameStart = false;
  isUseJoystick = false;
  is_GameFinish = true;
  WaitTime = 0;
}

// The message sent below also reaches this object's LoseRace, which merely clears is_GameStart
// again.
void PlayerController::GameLose() {
  is_GameFinish = true;
  Dispatcher::Instance().SendMessage(MessageType::AniStop);
  if (engine::Animator* animator = Ani.get()) {
    animator->speed = 1.0f;
    animator->Play("Lose");
  }
  is_camMove = true;
  is_GameStart = false;
  Dispatcher::Instance().SendMessage(MessageType::GameLose);
  engine::GameObject* rig = Cam.get();
  if (!rig) return;
  if (engine::Transform* camera = rig->transform().Find("Ani/Main Camera"))
    camera->SetLocalPositionAndRotation(engine::Vector3(0.0f), engine::kIdentityRotation);
  if (engine::Transform* pivot = rig->transform().Find("Ani")) pivot->SetLocalPosition({0.0f, 1.0f, 0.0f});
}

void PlayerController::HuiTang(engine::Vector3) {
  Dispatcher::Instance().SendMessage(MessageType::JinDuTiaoAniByPengZhuang);
  // Update stops at this flag before the follower and contact handler are ticked, so more than
  // steering halts until OnStart sets it again.
  isUseJoystick = false;
}

// The length is kept and only the angle changes. With a limit of 60, (1, 0) becomes about (0.87,
// 0.5) and (2, 1) about (1.94, 1.12), while (1, 1) lies inside the limit and passes unchanged.
engine::Vector2 PlayerController::LimitDirection(engine::Vector2 w, float limitDegrees) {
  const float r = limitDegrees * 3.1415927f / 180.0f;
  const float side = w.x < 0 ? -1.0f : 1.0f;
  if (w.y == 0 && w.x != 0) return {side * std::fabs(w.x) * std::sin(r), std::fabs(w.x) * std::cos(r)};
  if (w.y != 0 && w.x != 0 && std::fabs(w.x) > std::fabs(w.y) * std::tan(r)) {
    const float length = glm::length(w);
    return {side * length * std::sin(r), (w.y < 0 ? -1.0f : 1.0f) * length * std::cos(r)};
  }
  return w;
}

void PlayerController::PlayerMove(engine::Vector2 w) {
  _juLi = glm::length(w);
  // AutoMove passes lastWeizhi itself, so a direction already limited is not limited again.
  if (w != lastWeizhi && limit < 90) {
    w = LimitDirection(w, limit);
    lastWeizhi = w;
  }
  engine::Transform& root = transform();
  const engine::Vector3 facing = root.forward();
  // Turns 35 percent of the way per call, with the stick's y read as world z: facing (0, 1) and a
  // stick at (0.87, 0.5) give about (0.30, 0.83) before normalizing.
  const engine::Vector3 turned{facing.x + 0.35f * (w.x - facing.x), 0.0f, facing.z + 0.35f * (w.y - facing.z)};
  root.SetRotation(engine::LookRotation(engine::NormalizeOrZero(turned), engine::kWorldUp));
  const float share = _maxJuli > 0 ? engine::Clamp01(_juLi / _maxJuli) : 0.0f;
  // With walkingSpeed 5, half deflection gives 3 units per second and full gives 5; even zero
  // deflection walks at 1.
  const float speed = (walkingSpeed - 1.0f) * share + 1.0f;
  // The engine has no character controller yet: the root walks straight, without gravity.
  root.Translate(root.forward() * speed * engine::Time::deltaTime(), true);
}

}  // namespace Korvane
