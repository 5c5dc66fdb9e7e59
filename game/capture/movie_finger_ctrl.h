// The finger shown over recorded footage: it follows the pointer across the screen, plays
// its press when a hold starts and its release when it ends, and shows a caption on the
// first release (the caption stays up for the rest of the take).
#pragma once

#include "engine/anim/animator.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/ui/canvas.h"

class MovieFingerCtrl final : public engine::Behaviour<MovieFingerCtrl> {
 public:
  void Start() override;
  void Update() override;

  engine::Handle<engine::Transform> finger;     // the finger picture, a child of the canvas
  engine::Handle<engine::Canvas> uiCanvas;      // the screen canvas the finger moves on
  engine::Handle<engine::Animator> ani;         // plays "ClickToHold" and "HoldToRelax"
  engine::Handle<engine::GameObject> relaxText; // the caption shown on release

  bool holding() const { return isHold; }
  engine::Vector2 pointerOnCanvas() const { return vector2POS; }

 private:
  engine::Vector2 vector2POS{0.0f};  // the pointer in the canvas's local coordinates
  bool isHold = false;
};
