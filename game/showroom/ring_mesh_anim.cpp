/*
 * Tweens the end angles of the arcs between zero and their saved values. A press closes the arcs
 * at once and queues a time in reopenAt_, and Update plays them open when that time has come.
 */
#include "game/showroom/ring_mesh_anim.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"

void RingMeshAnim::Start() {
  std::vector<RingMesh*> found;
  gameObject()->GetComponentsInChildren(found);
  ringMeshes.assign(found.begin(), found.end());
  endAngles.clear();
  // Saved before SetBeginState overwrites the angles with 0.
  for (RingMesh* arc : found) endAngles.push_back(arc->_angleEnd);
  count = static_cast<int>(found.size());
  reopenAt_.reserve(4);
  SetBeginState();
  if (animAtStart) PlayForwardAnimation();
}

void RingMeshAnim::Update() {
  // Each press schedules its own reopening, as presses in a row would.
  while (!reopenAt_.empty() && reopenAt_.front() <= engine::Time::time()) {
    reopenAt_.erase(reopenAt_.begin());
    PlayForwardAnimation();
  }
}

void RingMeshAnim::StartAnimation(bool forward) { forward ? PlayForwardAnimation() : PlayBackwardAnimation(); }

void RingMeshAnim::SetBeginState() {
  for (const auto& arc : ringMeshes) {
    if (!arc) continue;
    // The scene's begin angle is not saved, so from here on the arcs start at 0 degrees.
    arc->AngleBegin(0.0f);
    arc->AngleEnd(0.0f);
  }
}

void RingMeshAnim::PlayForwardAnimation() { Play(true); }

void RingMeshAnim::PlayBackwardAnimation() { Play(false); }

void RingMeshAnim::StartAnimToAndBack() {
  PlayBackwardAnimation();
  // With the default ranges this is 0.7 + 0.8 = 1.5 seconds from now. The wait is the same for
  // each press while the ranges stay unchanged, so appending keeps the earliest time in front.
  reopenAt_.push_back(engine::Time::time() + maxDuration + maxDelay);
}

void RingMeshAnim::Play(bool forward) {
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<size_t>(i);
    const Timing timing = DrawTiming();
    if (RingMesh* arc = ringMeshes[at].get())
      arc->DoEndAngle(forward ? endAngles[at] : 0.0f, timing.duration, timing.delay);
  }
}
