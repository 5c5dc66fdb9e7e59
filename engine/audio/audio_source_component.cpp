/*
 * Carries a component's settings to one mixer voice that is created on first playback. Play and
 * PlayOneShot copy the fields they need to the voice before starting a sound, while Stop, SetMute
 * and SetVolume use the handle as it stands, so before the first playback they reach no voice.
 */
#include "engine/audio/audio_source_component.h"

#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

// source_ is left out of the list and starts empty; a copied handle would let one component stop
// or destroy the other's voice.
AudioSourceComponent::AudioSourceComponent(const AudioSourceComponent& other)
    : Behaviour<AudioSourceComponent>(other),
      clip(other.clip),
      volume(other.volume),
      pitch(other.pitch),
      loop(other.loop),
      playOnAwake(other.playOnAwake),
      mute(other.mute) {}

AudioSource& AudioSourceComponent::Voice() {
  // Tested on every call, so a failed creation is tried again next time.
  if (!source_.valid() && gameObject() != nullptr)
    if (AudioSystem* audio = gameObject()->world().GetSystem<AudioSystem>())
      source_ = audio->mixer().CreateSource();
  return source_;
}

void AudioSourceComponent::Play() {
  AudioSource& voice = Voice();
  voice.SetClip(clip);
  voice.SetVolume(heardVolume());
  voice.SetPitch(pitch);
  voice.SetLoop(loop);
  voice.Play();
}

void AudioSourceComponent::Stop() { source_.Stop(); }

void AudioSourceComponent::SetMute(bool muted) {
  mute = muted;
  source_.SetVolume(heardVolume());
  if (muted) source_.SilenceOneShots();
}

void AudioSourceComponent::SetVolume(float newVolume) {
  volume = newVolume;
  source_.SetVolume(heardVolume());
}

void AudioSourceComponent::PlayOneShot(ClipPointer oneShot, float volumeScale) {
  AudioSource& voice = Voice();
  voice.SetVolume(heardVolume());
  voice.SetPitch(pitch);
  voice.PlayOneShot(std::move(oneShot), volumeScale);
}

void AudioSourceComponent::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSourceComponent::OnDisable() { source_.Stop(); }

void AudioSourceComponent::OnDestroy() { source_.Destroy(); }

}  // namespace engine
