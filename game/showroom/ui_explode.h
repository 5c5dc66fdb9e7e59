// The exploded-view button: opens the view and shows the part labels, or closes both; the
// interface then rests for 1.5 s while the parts move.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/showroom/button_anim.h"

class UIExplode final : public engine::Behaviour<UIExplode> {
 public:
  engine::Handle<ButtonAnim> anim;  // the button's caption
  bool isOpened = false;           // the exploded view is open, as far as this button knows

  void ClickButton();
  // For scene events: the view and labels only, with no caption, sound or rest.
  void Open();
  void Close();
};
