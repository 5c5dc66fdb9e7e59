/*
 * Fills the four hooks of ContactFeedback with functions that hold no state and look up their
 * receiver on each call, so a receiver may appear or go after installation.
 */
#include "game/feedback/contact_feedback_install.h"

#include "game/feedback/dou_dong_controller.h"
#include "game/feedback/ec_camera_shake.h"
#include "game/feedback/sound_cues.h"
#include "game/race/contact_feedback.h"

void InstallContactFeedback() {
  ContactFeedback::softImpact = [] {
    if (DouDongController* haptics = DouDongController::Instance()) haptics->PhoneDoudong();
  };
  ContactFeedback::heavyImpact = [] {
    if (DouDongController* haptics = DouDongController::Instance()) haptics->PhoneHeavyDoudong();
  };
  // Overwrites the shared shake values, so a new contact replaces a running shake instead of
  // adding to it.
  ContactFeedback::shake = [](float duration, float amount, bool allAxes) {
    ECCameraShake::shakeDuration = duration;
    ECCameraShake::shakeAmount = amount;
    ECCameraShake::shakeAll = allAxes;
  };
  ContactFeedback::sound = [](ContactFeedback::Sound sound) {
    if (SoundCues* cues = SoundCues::Made()) cues->RoadSound(sound);
  };
}
