#include "scenes/race/tyre_slip.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace scenes {

void TyreSlip::FindWheels() {
  wheelsFound = true;
  engine::Transform* moved = carrier.get();
  if (!moved) return;
  std::vector<WheelSkid*> found;
  moved->gameObject()->GetComponentsInChildren<WheelSkid>(found, true);
  wheels.reserve(found.size());
  for (WheelSkid* wheel : found) {
    wheel->skidmarksController = skidmarks.get();
    wheels.emplace_back(wheel);
  }
}

float TyreSlip::SidewaysSpeed(const engine::Transform& moved) {
  const engine::Vector3 place = moved.localPosition();
  const engine::Vector3 step = place - lastPlace;
  const bool measured = havePlace;
  lastPlace = place;
  havePlace = true;
  const float frame = engine::Time::deltaTime();
  // A carrier that went up or down is falling off or being put back on the road: it jumps,
  // it does not slide. A hidden car (run into an obstacle) is not on the road at all.
  if (!measured || frame <= 0.0f || step.y != 0.0f || !moved.gameObject()->activeInHierarchy()) return 0.0f;
  return step.x / frame;
}

void TyreSlip::Update() {
  if (!wheelsFound) FindWheels();
  const engine::Transform* moved = carrier.get();
  const float sideways = moved ? SidewaysSpeed(*moved) : 0.0f;
  // Thrown back the other way, the tyres start a new mark: one strip carried on through the
  // turn would fold over itself.
  const bool turned = sideways * lastSideways < 0.0f;
  lastSideways = sideways;
  slide = std::abs(sideways);
  const PathFollower* along = follower.get();
  const bool rolling = along && !along->pause && along->speed >= kLeastSpeed;
  sliding = rolling && !turned && slide >= (sliding ? kEndSlide : kStartSlide);
  // The mark starts faint at the grip limit and is at its darkest well past it.
  const float strength = sliding ? slide - kEndSlide : 0.0f;
  for (const engine::Handle<WheelSkid>& handle : wheels) {
    if (WheelSkid* wheel = handle.get()) {
      wheel->is_Cheheng = sliding;
      wheel->skidTotal = strength;
    }
  }
}

}  // namespace scenes
