// A showroom button's own animation: its caption fades out, changes between "ON" and "OFF"
// and fades back in, while the arcs of its ring close and open again.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/showroom/ring_mesh_anim.h"
#include "game/showroom/tween_text.h"

class ButtonAnim final : public engine::Behaviour<ButtonAnim> {
 public:
  engine::Handle<TweenText> tweenText;        // the caption
  engine::Handle<RingMeshAnim> ringMeshAnim;  // the ring round the button
  std::string OnText = "ON";
  std::string OffText = "OFF";

  void Open() { Show(OnText); }
  void Close() { Show(OffText); }

 private:
  void Show(const std::string& caption) {
    if (tweenText) tweenText->TweenTo(caption);
    if (ringMeshAnim) ringMeshAnim->StartAnimToAndBack();
  }
};
