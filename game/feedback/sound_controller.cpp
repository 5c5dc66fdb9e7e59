/*
 * Plays one-off effects through a single audio source and keeps its mute in step with the sound
 * switch. Start applies the stored setting, then subscribes to later changes.
 */
#include "game/feedback/sound_controller.h"

#include "game/feedback/sound_switch.h"

void SoundController::Start() {
  sound_switch::Mute(audiosource.get(), sound_switch::StoredOff());
  sound_switch::Listen(this, true, &SoundController::SoundON, &SoundController::SoundOFF);
  listening = true;
}

void SoundController::OnDestroy() {
  // Only Start sets `listening`, so an object destroyed before it has no subscription to remove.
  if (listening) sound_switch::Listen(this, false, &SoundController::SoundON, &SoundController::SoundOFF);
}

void SoundController::PlayEffect(const engine::ClipPointer& effect, float volumeScale) {
  if (effect && audiosource) audiosource->PlayOneShot(effect, volumeScale);
}

void SoundController::Stop() {
  if (audiosource) audiosource->Stop();
}

void SoundController::SoundON(Korvane::Message&) { sound_switch::Mute(audiosource.get(), false); }

void SoundController::SoundOFF(Korvane::Message&) { sound_switch::Mute(audiosource.get(), true); }
