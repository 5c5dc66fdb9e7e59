/*
 * Each frame moves the finger, then sets one trigger if the hold changed.
 */
#include "game/capture/movie_finger_3d_ctrl.h"

#include "game/capture/finger_pointer.h"

void MovieFinger3DCtrl::Start() { isHold = false; }

void MovieFinger3DCtrl::Update() {
  FollowPointer(finger.get(), uiCanvas.get(), vector2POS);
  // Tracked before the animator check, so isHold stays right without an animator.
  const HoldChange change = TrackHold(isHold);
  engine::Animator* animator = ani.get();
  if (!animator || change == HoldChange::None) return;
  animator->SetTrigger(change == HoldChange::Pressed ? "isClick" : "Point");
}
