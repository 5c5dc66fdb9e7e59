// A showroom button's own animation: its caption fades out, changes between "ON" and "OFF"
// and fades back in.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/showroom/tween_text.h"

class ButtonAnim final : public engine::Behaviour<ButtonAnim> {
 public:
  engine::Handle<TweenText> tweenText;  // the caption
  std::string OnText = "ON";
  std::string OffText = "OFF";

  void Open() { Show(OnText); }
  void Close() { Show(OffText); }

 private:
  void Show(const std::string& caption) {
    if (tweenText) tweenText->TweenTo(caption);
  }
};
