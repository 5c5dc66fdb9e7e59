// A sound emitter the game keeps: a handle to one voice of the mixer, with the clip, volume,
// pitch, pan and loop settings it plays with. Copies refer to the same voice; a handle whose
// voice was destroyed is stale and every call on it does nothing.
#pragma once

#include <cstdint>

#include "engine/audio/clip.h"

namespace engine {

class Mixer;
struct AudioVoice;

// Names a voice of the mixer by slot and by the generation of that slot's current user, so a
// reused slot is never mistaken for the one a stale id meant.
struct AudioSourceId {
  std::uint32_t index = 0;       // slot in the mixer's voice pool
  std::uint32_t generation = 0;  // 0 never names a live voice
  friend bool operator==(AudioSourceId, AudioSourceId) = default;
};

class AudioSource {
 public:
  AudioSource() = default;  // refers to nothing; every call does nothing
  // The mixer must outlive the handles it gives out (the program keeps one for its life).
  AudioSource(Mixer* mixer, AudioSourceId id) : mixer_(mixer), id_(id) {}

  AudioSourceId id() const { return id_; }
  // False once the voice has been destroyed (or for a default handle).
  bool valid() const;

  void SetClip(ClipPointer clip);  // stops what was playing
  ClipPointer clip() const;
  void SetVolume(float volume);    // clamped to 0..1
  float volume() const;
  void SetPitch(float pitch);      // playback rate, clamped to 0..8; 2 is an octave up
  float pitch() const;
  void SetPan(float pan);          // -1 left .. 0 centre .. 1 right
  float pan() const;
  void SetLoop(bool loop);
  bool loop() const;

  void Play();     // from the start, telling the mixer's play listener
  void Stop();     // back to the start
  void Pause();
  void UnPause();
  bool isPlaying() const;  // playing and not paused
  float time() const;      // seconds into the clip
  void SetTime(float seconds);

  // Plays `clip` once on a free voice with this source's pitch and pan, so hits can overlap
  // each other and this source's own sound.
  void PlayOneShot(ClipPointer clip, float volume = 1.0f);
  // Silences the one-shots played through this source that are still sounding.
  void SilenceOneShots();

  // Frees the voice; this handle and its copies become stale.
  void Destroy();

 private:
  AudioVoice* Voice() const;  // null when stale

  Mixer* mixer_ = nullptr;  // not owned
  AudioSourceId id_{};
};

}  // namespace engine
