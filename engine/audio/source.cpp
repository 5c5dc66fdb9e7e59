/*
 * Turns calls on a handle into changes to a voice in the mixer's pool. Each call looks the voice
 * up again by id, so a stale handle changes nothing and its getters return zero, false or null.
 * Settings are written straight to the voice and take effect at the next mix.
 */
#include "engine/audio/source.h"

#include <algorithm>

#include "engine/audio/mixer.h"

namespace engine {

AudioVoice* AudioSource::Voice() const { return mixer_ != nullptr ? mixer_->Find(id_) : nullptr; }

bool AudioSource::valid() const { return Voice() != nullptr; }

void AudioSource::SetClip(ClipPointer clip) {
  if (AudioVoice* voice = Voice()) {
    voice->clip = std::move(clip);
    voice->state = VoiceState::Stopped;
    // The old position could lie beyond the end of the new clip.
    voice->position = 0.0;
  }
}

ClipPointer AudioSource::clip() const {
  const AudioVoice* voice = Voice();
  return voice ? voice->clip : nullptr;
}

void AudioSource::SetVolume(float volume) {
  if (AudioVoice* voice = Voice()) {
    voice->volume = std::clamp(volume, 0.0f, 1.0f);
  }
}

float AudioSource::volume() const {
  const AudioVoice* voice = Voice();
  return voice ? voice->volume : 0.0f;
}

void AudioSource::SetPitch(float pitch) {
  if (AudioVoice* voice = Voice()) {
    voice->pitch = std::clamp(pitch, 0.0f, 8.0f);
  }
}

float AudioSource::pitch() const {
  const AudioVoice* voice = Voice();
  return voice ? voice->pitch : 0.0f;
}

void AudioSource::SetPan(float pan) {
  if (AudioVoice* voice = Voice()) {
    voice->pan = std::clamp(pan, -1.0f, 1.0f);
  }
}

float AudioSource::pan() const {
  const AudioVoice* voice = Voice();
  return voice ? voice->pan : 0.0f;
}

void AudioSource::SetLoop(bool loop) {
  if (AudioVoice* voice = Voice()) {
    voice->loop = loop;
  }
}

bool AudioSource::loop() const {
  const AudioVoice* voice = Voice();
  return voice != nullptr && voice->loop;
}

void AudioSource::Play() {
  if (AudioVoice* voice = Voice()) {
    // Restarts from the beginning even when paused or already playing; without a clip it changes
    // nothing.
    mixer_->Start(*voice);
  }
}

void AudioSource::Stop() {
  if (AudioVoice* voice = Voice()) {
    voice->state = VoiceState::Stopped;
    voice->position = 0.0;
  }
}

void AudioSource::Pause() {
  AudioVoice* voice = Voice();
  if (voice != nullptr && voice->state == VoiceState::Playing) {
    voice->state = VoiceState::Paused;
  }
}

void AudioSource::UnPause() {
  AudioVoice* voice = Voice();
  if (voice != nullptr && voice->state == VoiceState::Paused) {
    voice->state = VoiceState::Playing;
  }
}

bool AudioSource::isPlaying() const {
  const AudioVoice* voice = Voice();
  return voice != nullptr && voice->state == VoiceState::Playing;
}

float AudioSource::time() const {
  const AudioVoice* voice = Voice();
  if (voice == nullptr || voice->clip == nullptr) {
    return 0.0f;
  }
  // Measured at the clip's own rate, so at pitch 2 it advances two seconds for each second mixed.
  return static_cast<float>(voice->position / voice->clip->sampleRate());
}

void AudioSource::SetTime(float seconds) {
  AudioVoice* voice = Voice();
  if (voice == nullptr || voice->clip == nullptr) {
    return;
  }
  const double last = std::max(0, voice->clip->frameCount() - 1);
  // Stops at the last frame, so seeking alone never ends a sound: 10 s into a 1000-frame clip
  // lands on frame 999.
  voice->position = std::clamp(static_cast<double>(seconds) * voice->clip->sampleRate(), 0.0, last);
}

void AudioSource::PlayOneShot(ClipPointer clip, float volume) {
  // Volume, pitch and pan are taken as they are now; later changes to the source do not reach the
  // one-shot. Volumes multiply, so 0.5 on a source at 0.5 plays at 0.25.
  if (const AudioVoice* voice = Voice()) {
    mixer_->PlayOneShot(std::move(clip), volume * voice->volume, voice->pitch, voice->pan, id_);
  }
}

void AudioSource::SilenceOneShots() {
  if (Voice() != nullptr) mixer_->SilenceOneShotsOf(id_);
}

void AudioSource::Destroy() {
  if (AudioVoice* voice = Voice()) {
    // One-shots played through this source have their own voices and sound on.
    mixer_->Release(*voice);
  }
}

}  // namespace engine
