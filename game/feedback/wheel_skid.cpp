/*
 * While a wheel skids, each late update casts a ray down from its centre and adds a mark where it
 * meets the ground; lastSkid hands the returned slot to the next frame, which joins the sections
 * into one strip.
 */
#include "game/feedback/wheel_skid.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/scalar.h"

void WheelSkid::Awake() {
  if (!wheelCollider) wheelCollider = GetComponent<engine::SphereCollider>();
  ground_ = engine::LayerMask::GetMask({"Ground"});
}

bool WheelSkid::GroundContact() {
  const engine::SphereCollider* wheel = wheelCollider.get();
  if (!wheel) return false;
  const engine::Transform& at = wheel->transform();
  const engine::Vector3 centre = at.TransformPoint(wheel->center);
  const float radius = wheel->radius * at.lossyScale().y;
  return engine::Physics::Raycast(centre, -engine::kWorldUp, wheelHitInfo, radius + kContactReach, ground_);
}

void WheelSkid::LateUpdate() {
  // The flag first: most wheels of a race are not skidding, and it costs no look-up.
  Skidmarks* marks = is_Cheheng ? skidmarksController.get() : nullptr;
  // Resetting the slot ends the strip, so the next skid doesn't draw a quad across the gap.
  if (!marks || !GroundContact()) {
    lastSkid = -1;
    return;
  }
  const float intensity = engine::Clamp01(skidTotal / MAX_SKID_INTENSITY);
  const engine::Vector3 velocity = rb ? rb->velocity() : engine::Vector3(0.0f);
  // Leads the contact by one physics step: at 20 units/s and 0.02 s, 0.4 units.
  const engine::Vector3 point = wheelHitInfo.point + velocity * engine::Time::fixedDeltaTime();
  lastSkid = marks->AddSkidMark(point, wheelHitInfo.normal, intensity, lastSkid);
}
