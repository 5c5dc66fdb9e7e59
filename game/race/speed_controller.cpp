#include "game/race/speed_controller.h"

#include "engine/core/game_object.h"
#include "engine/math/rotation.h"

void SpeedController::Start() {
  self = GetComponent<PathFollower>();
  if (!isReverse) return;
  for (const engine::Handle<PathFollower>& follower : aiCarPathFollow)
    if (PathFollower* car = follower.get()) TurnRound(*car);
  if (PathFollower* player = self.get()) TurnRound(*player);
}

void SpeedController::TurnRound(PathFollower& follower) {
  // A reverse race places a car at path length minus its distance, so negating the
  // distance keeps the car where the scene put it. The start distance is negated with it
  // so that the progress bar still counts from 0 to 1 per lap.
  follower.distanceTravelled_clone = -follower.distanceTravelled_clone;
  follower.defaultDistanceTravelled = -follower.defaultDistanceTravelled;
  follower.isReverse = true;
  if (engine::Transform* body = follower.Rot.get()) {
    engine::Vector3 angles = engine::EulerAngles(body->localRotation());
    angles.y += 180.0f;
    body->SetLocalRotation(engine::Euler(angles));
  }
}

void SpeedController::OnFixedUpdate() {
  const PathFollower* player = self.get();
  if (!player) return;
  for (const engine::Handle<PathFollower>& follower : aiCarPathFollow) {
    PathFollower* car = follower.get();
    if (!car) continue;
    // Both comparisons are strict: inside the band the car keeps the target it last got.
    const float gap = car->distanceTravelled - player->distanceTravelled;
    if (gap > reactionDistacne) {
      car->initialSpeed = slowerSpeed;
    } else if (-gap > reactionDistacne) {
      car->initialSpeed = fasterSpeed;
    }
  }
}
