/*
 * Each frame places the finger, then plays an animation by name when the hold changes.
 */
#include "game/capture/movie_finger_ctrl.h"

#include "game/capture/finger_pointer.h"

void MovieFingerCtrl::Start() { isHold = false; }

void MovieFingerCtrl::Update() {
  FollowPointer(finger.get(), uiCanvas.get(), vector2POS);
  switch (TrackHold(isHold)) {
    case HoldChange::Pressed:
      if (engine::Animator* animator = ani.get()) animator->Play("ClickToHold");
      break;
    case HoldChange::Released:
      if (engine::Animator* animator = ani.get()) animator->Play("HoldToRelax");
      // Does not depend on the animator: the caption appears even when ani is empty.
      if (engine::GameObject* caption = relaxText.get()) caption->SetActive(true);
      break;
    case HoldChange::None:
      break;
  }
}
