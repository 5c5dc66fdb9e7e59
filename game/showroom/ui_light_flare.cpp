/*
 * Each press flips isOpened, tells the rest of the showroom by event, and starts the caption
 * animation, sound and lock; whichever of those three is missing is skipped, and the flip still
 * counts.
 */
#include "game/showroom/ui_light_flare.h"

#include "game/showroom/event_center.h"
#include "game/showroom/mouse_lock.h"
#include "game/showroom/sound_manager.h"

namespace {
constexpr float kFlaresFlightSeconds = 1.5f;
}

void UILightFlare::ClickButton() {
  const bool on = !isOpened;
  EventCenter::UIEvent::RaiseLightFlare(on);
  if (anim) {
    if (on) {
      anim->Open();
    } else {
      anim->Close();
    }
  }
  isOpened = on;
  if (SoundManager::Instance) {
    if (on) {
      SoundManager::Instance->PlayLightOpen();
    } else {
      SoundManager::Instance->PlayLightClose();
    }
  }
  if (MouseLock::Instance) MouseLock::Instance->Lock(kFlaresFlightSeconds);
}
