/*
 * Moves an object along a cubic curve fixed at construction: both end points and both tangents are
 * worked out once, so a target that moves later does not bend the path. GoUpdate turns elapsed
 * time into a fraction, and HermiteCurve places the object for it.
 */
#include "game/timers/hermite_move_timer.h"

#include <cmath>

#include "game/timers/time_mgr.h"
#include "game/timers/timer_targets.h"

namespace {

constexpr float kShortest = 0.00001f;  // shorter than this, a direction has no heading

engine::Vector3 Direction(const engine::Vector3& v) {
  const float length = glm::length(v);
  // Start and end may coincide; a zero vector then avoids dividing by zero, and the tangent keeps
  // only its vertical part.
  return length > kShortest ? v / length : engine::Vector3(0.0f);
}

// A tangent of length about `length` along the horizontal heading of `heading`, raised by
// `angle` radians.
engine::Vector3 Tangent(const engine::Vector3& heading, float length, float angle) {
  const float flat = std::cos(angle) * length;
  // The heading's own y is dropped without stretching x and z: a heading of (0.6, 0.8, 0) with
  // length 2 and angle 0 gives (1.2, 0, 0).
  return {flat * heading.x, std::sin(angle) * length, flat * heading.z};
}

}  // namespace

HermiteMoveTimer::HermiteMoveTimer(engine::GameObject* Gobj, engine::GameObject* TarGobj, engine::Vector3 BiasPos,
                                   float TargetTime, float Ini_Len, float Ini_Angle, float Fnl_Len, float Fnl_Angle)
    : ArtFunCtionTimer(0.0f) {
  engine::GameObject* moved = Present(Gobj);
  engine::GameObject* target = Present(TarGobj);
  if (!moved || !target) {
    TimeMgr::RemoveTimer(this);
    return;
  }
  IniWorldPos = moved->transform().position();
  FnlWorldPos = target->transform().position() + BiasPos;
  // Leaving here also guarantees that GoUpdate never divides by a TargetTime of zero.
  if (TargetTime <= 0.0f) {
    moved->transform().SetPosition(FnlWorldPos);
    TimeMgr::RemoveTimer(this);
    return;
  }
  this->Gobj = moved;
  this->TargetTime = TargetTime;
  IniDir = Tangent(Direction(FnlWorldPos - IniWorldPos), Ini_Len, Ini_Angle);
  // Needs IniDir first, as the end tangent takes its heading from the start tangent. With an
  // Ini_Len of 0 there is no heading, and only the vertical part remains.
  FnlDir = Tangent(Direction(IniDir), Fnl_Len, Fnl_Angle);
  isTicking = true;
}

void HermiteMoveTimer::HermiteCurve(float PassedPercentage) {
  const float s = PassedPercentage;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // The weights of the end points add up to 1. Halfway, at s = 0.5, h00 and h01 are 0.5, h10 is
  // 0.125 and h11 is -0.125.
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h01 = 1 - h00;
  const float h10 = s3 - 2 * s2 + s;
  const float h11 = s3 - s2;
  Gobj->transform().SetPosition(h00 * IniWorldPos + h01 * FnlWorldPos + h10 * IniDir + h11 * FnlDir);
}

void HermiteMoveTimer::GoUpdate(float DeltaTime) {
  engine::GameObject* moved = PresentOrRemove(this, Gobj);
  if (!moved || !isTicking) return;
  CurrentTime += DeltaTime;
  HermiteCurve(CurrentTime / TargetTime);
  if (CurrentTime > TargetTime) {
    isTicking = false;
    // The last tick can overshoot, as 2.1 of 2 seconds gives s = 1.05, so the exact end is set in
    // the same tick.
    moved->transform().SetPosition(FnlWorldPos);
    TimeMgr::RemoveTimer(this);
  }
}
