/*
 * Moves a car by keeping one growing distance along a path and placing the root at that point.
 * OnStart takes the current speed as the target and begins again from zero; each OnUpdate then
 * steps the speed, adds speed times frame time to distanceTravelled_clone and reads position and
 * rotation from the vertex path. Awake and every later path change snap that distance to the path
 * point nearest the car. Once isEnd is set, the same stepping brakes the car to a standstill.
 */
#include "game/race/path_follower.h"

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/framework/dispatcher.h"

using Korvane::Dispatcher;
using Korvane::EventListenerDelegate;
using Korvane::MessageType;

void PathFollower::Awake() {
  isEnd = false;
  if (engine::PathComponent* path = trackPath.get()) {
    OnPathChanged();
    engine::Handle<PathFollower> self(this);
    pathListener_ = path->path().AddChangedListener([self] {
      if (PathFollower* follower = self.get()) follower->OnPathChanged();
    });
  }
  // Taken after OnPathChanged has snapped the clone, so SliderValue measures progress from where
  // the car stood when created.
  defaultDistanceTravelled = distanceTravelled_clone;
  distanceTravelled = 0;
}

void PathFollower::Start() {
  Dispatcher::Instance().AddListener(MessageType::GameWin, EventListenerDelegate(this, &PathFollower::GameWin));
  Dispatcher::Instance().AddListener(MessageType::StartSlider, EventListenerDelegate(this, &PathFollower::StartSlider));
}

void PathFollower::OnDestroy() {
  if (engine::PathComponent* path = trackPath.get(); path && pathListener_) path->path().RemoveChangedListener(pathListener_);
  Dispatcher::Instance().RemoveListener(MessageType::GameWin, EventListenerDelegate(this, &PathFollower::GameWin));
  Dispatcher::Instance().RemoveListener(MessageType::StartSlider, EventListenerDelegate(this, &PathFollower::StartSlider));
}

void PathFollower::OnStart() {
  initialSpeed = speed;
  speed = 0;
}

void PathFollower::StepSpeed() {
  // A fixed step per frame, as the game is tuned: not scaled by the frame's duration.
  if (isEnd) {
    speed -= addSpeed;
    if (speed < 0) speed = 0;
  } else if (speed > initialSpeed) {
    // The target is not clamped to: with target 5 and step 0.15 the speed climbs to about 4.95,
    // then alternates with about 5.1.
    speed -= addSpeed;
  } else if (speed < initialSpeed) {
    speed += addSpeed;
  }
}

void PathFollower::OnUpdate() {
  engine::PathComponent* path = trackPath.get();
  if (!path || pause) return;
  StepSpeed();
  const float d = distanceTravelled_clone + speed * engine::Time::deltaTime();
  distanceTravelled = d;
  distanceTravelled_clone = d;
  const engine::VertexPath& vertices = path->vertexPath();
  const float s = isReverse ? vertices.length() - d : d;
  transform().SetPositionAndRotation(vertices.GetPointAtDistance(s, endOfPathInstruction),
                                     vertices.GetRotationAtDistance(s, endOfPathInstruction));
}

float PathFollower::SliderValue() const {
  if (!isStartSlider) return 0;
  const engine::PathComponent* path = trackPath.get();
  const float lap = (path ? path->vertexPath().length() : 0.0f) + addLength;
  if (lap <= 0) return 0;
  return (distanceTravelled_clone - defaultDistanceTravelled) / lap;
}

void PathFollower::BackCollision() {
  // With a target of 10, a speed of 8 becomes 12, while 12 is held at 15; StepSpeed then brings it
  // back down.
  const float boosted = 1.5f * speed, capped = 1.5f * initialSpeed;
  speed = boosted < capped ? boosted : capped;
}

void PathFollower::OnPathChanged() {
  if (engine::PathComponent* path = trackPath.get())
    distanceTravelled_clone = path->vertexPath().GetClosestDistanceAlongPath(transform().position());
}

void PathFollower::StartSlider(Korvane::Message&) { isStartSlider = true; }

void PathFollower::GameWin(Korvane::Message&) {
  isEnd = true;
  engine::Tweens::KillAll(false);
}
