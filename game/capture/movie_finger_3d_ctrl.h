// The other finger for recorded footage: it follows the pointer like MovieFingerCtrl, but
// its animator moves on by triggers, "isClick" when a hold starts and "Point" when it ends,
// so the animator's own transitions decide how the finger presses and lifts.
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/canvas.h"

class MovieFinger3DCtrl final : public engine::Behaviour<MovieFinger3DCtrl> {
 public:
  void Start() override;
  void Update() override;

  engine::Handle<engine::Transform> finger;  // the finger picture, a child of the canvas
  engine::Handle<engine::Canvas> uiCanvas;   // the screen canvas the finger moves on
  engine::Handle<engine::Animator> ani;      // has the triggers "isClick" and "Point"

  bool holding() const { return isHold; }

 private:
  engine::Vector2 vector2POS{0.0f};  // the pointer in the canvas's local coordinates
  bool isHold = false;
};
