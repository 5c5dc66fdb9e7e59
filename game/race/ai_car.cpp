#include "game/race/ai_car.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/framework/dispatcher.h"
#include "game/timers/time_mgr.h"

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

namespace {
constexpr float kSideStep = 0.1f;  // sideways step per frame
// Room for the three states and a re-admission or two, so that switching never allocates.
constexpr std::size_t kStateListRoom = 8;
}  // namespace

void AICar::Awake() { stateList.reserve(kStateListRoom); }

void AICar::Start() {
  Dispatcher& bus = Dispatcher::Instance();
  bus.AddListener(MessageType::GameStart, EventListenerDelegate(this, &AICar::GameStart));
  bus.AddListener(MessageType::GameWin, EventListenerDelegate(this, &AICar::GameWin));
  bus.AddListener(MessageType::GameLose, EventListenerDelegate(this, &AICar::GameLose));
}

void AICar::OnDestroy() {
  // Mirrors Start: each delegate is built again from the same object and method, so that it
  // matches the one registered.
  Dispatcher& bus = Dispatcher::Instance();
  bus.RemoveListener(MessageType::GameStart, EventListenerDelegate(this, &AICar::GameStart));
  bus.RemoveListener(MessageType::GameWin, EventListenerDelegate(this, &AICar::GameWin));
  bus.RemoveListener(MessageType::GameLose, EventListenerDelegate(this, &AICar::GameLose));
}

void AICar::GameStart(Korvane::Message&) {
  if (AicarShowBase* show = aiCarShow.get()) show->CarStartMove();
  timer = stateHoldTimer;
  pathFollower = GetComponent<PathFollower>();
  // The first draw is made from stateList without taking anything out, so no state is held back at
  // the start.
  DrawState();
  if (PathFollower* follower = pathFollower.get()) follower->OnStart();
  isGameStart = true;
}

void AICar::GameWin(Korvane::Message&) {
  isGameStart = false;
  SetBoxColliders(false);
}

void AICar::GameLose(Korvane::Message&) {
  isGameStart = false;
  SetBoxColliders(true);
}

void AICar::SetBoxColliders(bool enabled) {
  const CarCollision* collision = carCollision.get();
  if (!collision) return;
  // Once per race end, so the list may be made here.
  std::vector<engine::BoxCollider*> boxes;
  collision->gameObject()->GetComponentsInChildren(boxes, true);
  for (engine::BoxCollider* box : boxes) box->SetEnabled(enabled);
}

void AICar::Update() {
  if (!isGameStart) return;
  CountDownHold();
  if (PathFollower* follower = pathFollower.get()) follower->OnUpdate();
  if (CarCollision* collision = carCollision.get()) collision->OutLoadAction();
  // Checked after OutLoadAction because a fall that begins there sets this flag, which stops the
  // steering in the same frame. The hold countdown above still runs while the flag is set.
  if (isInvincibilityState) return;
  Probe();
  Steer();
}

void AICar::CountDownHold() {
  // Steer sets startTimer once the car can follow its state, so a freshly drawn state that is
  // blocked does not use up its hold time.
  if (!startTimer) return;
  if (timer > 0) timer -= engine::Time::deltaTime();
  // Tested again after the subtraction, so the switch happens in the very frame the time runs out.
  if (timer > 0) return;
  startTimer = false;
  RandomState();
  timer = stateHoldTimer;
}

bool AICar::RoadBelow(const engine::Transform* probe) const {
  if (!probe) return false;
  return engine::Physics::Raycast(probe->position(), -probe->up(), raycastLength_Ground, groundLayer);
}

// The side is -1 for left and 1 for right, which turns the probe's right vector outwards. A hit on
// the car's own model does not count as a neighbour.
bool AICar::CarBeside(const engine::Transform* probe, float side) const {
  if (!probe) return false;
  engine::RaycastInfo hit;
  if (!engine::Physics::Raycast(probe->position(), side * probe->right(), hit, raycastLength_Car, carLayer)) return false;
  return hit.collider->gameObject() != model.get();
}

// Only the side the car is heading to is looked at: steering reads nothing else, and each
// side costs two rays a frame, the most of a long grid's frame.
void AICar::Probe() {
  if (state == kHeadingLeft) {
    arriveLeft = !RoadBelow(groundCheck_left.get());
    leftHaveCar = CarBeside(carCheck_left.get(), -1.0f);
    canLeft = !(arriveLeft || leftHaveCar);
  } else if (state == kHeadingRight) {
    arriveRight = !RoadBelow(groundCheck_right.get());
    rightHaveCar = CarBeside(carCheck_right.get(), 1.0f);
    canRight = !(arriveRight || rightHaveCar);
  }
}

void AICar::Steer() {
  // With a state kept out of the draw, a blocked car waits for it or for its hold time
  // rather than bouncing straight back the way it came.
  const bool nothingExcluded = stateList.size() >= 3;
  switch (state) {
    case kHeadingLeft:
      if (canLeft) {
        AiDrive("Left");
        startTimer = true;
      } else if (nothingExcluded) {
        BlockedSwitch();
      }
      break;
    case kHeadingRight:
      if (canRight) {
        AiDrive("Right");
        startTimer = true;
      } else if (nothingExcluded) {
        BlockedSwitch();
      }
      break;
    case kHeadingStraight:
      AiDrive("Straight");
      startTimer = true;
      break;
    default:
      break;
  }
}

void AICar::BlockedSwitch() {
  // Stops and refills the countdown, so the state drawn next gets its full hold time once the car
  // can follow it.
  startTimer = false;
  timer = stateHoldTimer;
  RandomState();
}

void AICar::AiDrive(std::string_view dir) {
  // The contact handler clears isMove during a shove, so these steps do not interfere with the
  // tween moving the same carrier.
  if (!isMove) return;
  engine::Transform* carrier = carHorizontal.get();
  if (!carrier) return;
  float step = 0;
  if (dir == "Left") step = -kSideStep;
  if (dir == "Right") step = kSideStep;
  if (step == 0) return;
  engine::Vector3 local = carrier->localPosition();
  // Left is negative x; at 60 frames a second the steps add up to 6 units a second.
  local.x += step;
  carrier->SetLocalPosition(local);
}

void AICar::RandomState() {
  const auto current = std::find(stateList.begin(), stateList.end(), state);
  if (current != stateList.end()) {
    // Leaving left with a full list leaves right and straight to draw from; after stateHoldTimer
    // seconds left is appended again.
    stateList.erase(current);
    // Kept as a copy because DrawState changes state long before the wait ends.
    const int left = state;
    TimeMgr::Wait(stateHoldTimer, this, [this, left] { stateList.push_back(left); });
  }
  DrawState();
}

void AICar::DrawState() {
  // Only a hold time shorter than a frame could empty the list; the car then keeps its state.
  if (stateList.empty()) return;
  state = stateList[engine::Random::Range(0, static_cast<int>(stateList.size()))];
  // The handler shoves cars apart only when its state points towards the side that was touched, so
  // its copy must follow each draw.
  if (CarCollision* collision = carCollision.get()) collision->state = state;
}
