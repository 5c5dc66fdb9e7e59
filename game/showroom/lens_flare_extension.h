// A brightness tween for a lamp's lens flare: the lights fade up, flash and fade away by it.
#pragma once

#include "engine/render/lens_flare.h"
#include "engine/tween/tween.h"

class LensFlareExtension {
 public:
  // From the flare's brightness now to `endValue` over `duration` seconds; the caller sets
  // its delay. Ends with the flare.
  static engine::Tween DoBrightness(engine::LensFlare* flare, float endValue, float duration);
};
