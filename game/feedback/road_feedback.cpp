/*
 * Each call looks its receiver up afresh and drops the request when there is none, so contacts
 * work without haptics or sounds.
 */
#include "game/feedback/road_feedback.h"

#include "game/feedback/dou_dong_controller.h"
#include "game/feedback/ec_camera_shake.h"
#include "game/feedback/sound_cues.h"

void RoadFeedback::SoftImpact() {
  if (DouDongController* haptics = DouDongController::Instance()) haptics->PhoneDoudong();
}

void RoadFeedback::HeavyImpact() {
  if (DouDongController* haptics = DouDongController::Instance()) haptics->PhoneHeavyDoudong();
}

// The values are shared by the whole class, so a new shake replaces one still running.
void RoadFeedback::StartShake(float duration, float amount, bool allAxes) {
  ECCameraShake::shakeDuration = duration;
  ECCameraShake::shakeAmount = amount;
  ECCameraShake::shakeAll = allAxes;
}

void RoadFeedback::PlaySound(Sound sound) {
  if (SoundCues* cues = SoundCues::Made()) cues->RoadSound(sound);
}
