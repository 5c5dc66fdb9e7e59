// The lights button: switches the car's lights on or off, and rests the interface for 1.5 s
// while the flares fly.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/showroom/button_anim.h"

class UILightFlare final : public engine::Behaviour<UILightFlare> {
 public:
  engine::Handle<ButtonAnim> anim;  // the button's caption
  // The lights are on, as far as this button knows: the exploded view turns them off
  // without telling it, and its next press then turns them off again.
  bool isOpened = false;

  void ClickButton();
};
