/*
 * Applies the stored sound switch on start, then follows its messages by muting the source, so the
 * tune itself is left alone.
 */
#include "game/feedback/music_controller.h"

#include "game/feedback/sound_switch.h"

void MusicController::Start() {
  sound_switch::Mute(audiosource.get(), sound_switch::StoredOff());
  sound_switch::Listen(this, true, &MusicController::MusicON, &MusicController::MusicOFF);
  listening = true;
}

void MusicController::OnDestroy() {
  // The flag skips the removal when Start never ran.
  if (listening) sound_switch::Listen(this, false, &MusicController::MusicON, &MusicController::MusicOFF);
}

void MusicController::PlayMusic(const engine::ClipPointer& music) {
  engine::AudioSourceComponent* source = audiosource.get();
  if (!source) return;
  // Set on each start of a tune, replacing any volume given to the source elsewhere.
  source->volume = kMusicVolume;
  source->clip = music;
  source->Play();
}

void MusicController::MusicON(Korvane::Message&) { sound_switch::Mute(audiosource.get(), false); }

void MusicController::MusicOFF(Korvane::Message&) { sound_switch::Mute(audiosource.get(), true); }
