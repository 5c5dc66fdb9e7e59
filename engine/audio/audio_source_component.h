// A sound emitter on a game object, for the game's sound components: a clip with volume,
// pitch and loop settings, played on the world's mixer. In a world without an audio system
// every call does nothing and nothing reads as playing.
#pragma once

#include "engine/audio/clip.h"
#include "engine/audio/source.h"
#include "engine/core/component.h"

namespace engine {

class AudioSourceComponent final : public Behaviour<AudioSourceComponent> {
 public:
  ClipPointer clip;          // what Play plays
  float volume = 1.0f;       // 0..1
  float pitch = 1.0f;        // playback rate; 2 is an octave up
  bool loop = false;         // starts again at the end
  bool playOnAwake = true;   // starts playing when enabled
  bool mute = false;         // plays silently: sounds keep time but are not heard

  AudioSourceComponent() = default;
  // A copy has the settings but a voice of its own.
  AudioSourceComponent(const AudioSourceComponent& other);

  // From the start, with the fields as they are now.
  void Play();
  void Stop();
  // Plays `oneShot` once over whatever this source plays, at `volumeScale` of its volume.
  void PlayOneShot(ClipPointer oneShot, float volumeScale = 1.0f);
  bool isPlaying() const { return source_.isPlaying(); }
  // Mutes or unmutes at once, what is playing included.
  void SetMute(bool muted);
  // Changes the volume at once, what is playing included (a fade of the music).
  void SetVolume(float newVolume);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The voice on the world's mixer, made on first use; stale when there is no audio system.
  AudioSource& Voice();
  float heardVolume() const { return mute ? 0.0f : volume; }

  AudioSource source_;
};

}  // namespace engine
