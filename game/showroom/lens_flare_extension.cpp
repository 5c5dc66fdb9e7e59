/*
 * The lambdas hold a raw flare pointer, so the flare is also handed to the tween, which ends with
 * it.
 */
#include "game/showroom/lens_flare_extension.h"

#include "engine/tween/tweens.h"

engine::Tween LensFlareExtension::DoBrightness(engine::LensFlare* flare, float endValue, float duration) {
  return engine::Tweens::To([flare] { return flare->brightness; }, [flare](float value) { flare->brightness = value; },
                            endValue, duration, flare);
}
