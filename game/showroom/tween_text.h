// A caption that fades out, takes its new text and fades back in: the buttons' "ON" / "OFF".
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_text.h"

class TweenText final : public engine::Behaviour<TweenText> {
 public:
  engine::Handle<engine::UiText> uiText;  // the caption; the one on this object when unset
  float duration = 2.0f;                  // the whole change, seconds: half out, half in

  void Awake() override;
  void TweenTo(const std::string& text);

 private:
  engine::Tween Fade(float to, float seconds);

  std::string nextText_;  // what the caption says once faded out
};
