/*
 * Makes the four textures inside a function-local static, so the first call does the work and
 * later calls return the same set.
 */
#include "scenes/capture/capture_art.h"

#include "scenes/content/capture_pictures.h"
#include "scenes/content/picture.h"

namespace scenes {

const CaptureArt& CaptureArtwork() {
  static const CaptureArt art = [] {
    engine::TextureOptions clamped;
    // Clamping keeps filtering at a picture's border from blending in the opposite edge.
    clamped.wrap = engine::TextureWrap::Clamp;
    CaptureArt made;
    made.finger = MakeTexture(FootageFingerImage(), clamped);
    made.ripple = MakeTexture(RippleImage(), clamped);
    made.joystickBase = MakeTexture(JoystickBaseImage(), clamped);
    made.joystickKnob = MakeTexture(JoystickKnobImage(), clamped);
    return made;
  }();
  return art;
}

}  // namespace scenes
