// Mixes every playing source into one interleaved stereo stream. The platform output (an SDL
// device on desktop, Web Audio in the browser) pulls from Render; tests render offline and
// inspect the samples. Free of any device library and of threads.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/audio/clip.h"
#include "engine/audio/source.h"

namespace engine {

enum class VoiceState { Free, Stopped, Playing, Paused };

// One slot of the mixer's pool: what a source or a one-shot plays and how far it has got.
struct AudioVoice {
  ClipPointer clip;              // what it plays; null plays nothing
  float volume = 1.0f;           // 0..1
  float pitch = 1.0f;            // playback rate
  float pan = 0.0f;              // -1..1
  bool loop = false;             // wraps at the end instead of stopping
  bool oneShot = false;          // frees itself when it stops
  VoiceState state = VoiceState::Free;
  double position = 0.0;         // frames into the clip, fractional when pitched
  std::uint32_t generation = 1;  // bumped each time the slot is freed
  std::uint64_t startOrder = 0;  // when it last started, to pick a one-shot to give way
  AudioSourceId playedBy{};      // the source a one-shot was played through, if any
};

class Mixer {
 public:
  static constexpr int kVoiceCount = 64;

  explicit Mixer(int sampleRate = AudioClip::kDefaultSampleRate);
  Mixer(const Mixer&) = delete;  // sources point at their mixer
  Mixer& operator=(const Mixer&) = delete;

  int sampleRate() const { return sampleRate_; }

  // A source on a free voice, stopped, with no clip; an invalid handle when all are taken.
  AudioSource CreateSource();
  // Plays `clip` once on a free voice that frees itself at the end. When every voice is taken
  // the one-shot that started first gives way. Returns false when nothing could play it.
  bool PlayOneShot(ClipPointer clip, float volume = 1.0f, float pitch = 1.0f, float pan = 0.0f,
                   AudioSourceId playedBy = {});
  // Silences the one-shots still sounding that were played through `source` (a muted source).
  void SilenceOneShotsOf(AudioSourceId source);

  // Stops every source and frees every one-shot, e.g. when a scene is replaced.
  void StopAll();

  void SetMasterVolume(float volume);  // clamped to 0..1
  float masterVolume() const { return masterVolume_; }
  // Silences the output exactly while sources keep advancing, so music stays in time.
  void SetMuted(bool muted) { muted_ = muted; }
  bool muted() const { return muted_; }
  // A held mixer (a paused game) renders silence and keeps every source where it was, so the
  // music and the sounds carry on from there once it is let go.
  void SetHeld(bool held) { held_ = held; }
  bool held() const { return held_; }

  // Told the clip's name whenever a source starts playing one (the event log writes it).
  void SetPlayListener(std::function<void(std::string_view clipName)> listener);

  // Mixes `frames` frames of stereo (left, right, left, ...) into `interleavedStereo`, with
  // soft clipping, advancing every playing source and stopping those that reached their end.
  void Render(float* interleavedStereo, int frames);
  // Advances like Render without producing output, for a game running with no device.
  void Skip(int frames);

  int activeVoiceCount() const;  // voices in use, playing or not

 private:
  friend class AudioSource;
  AudioVoice* Find(AudioSourceId id);
  const AudioVoice* Find(AudioSourceId id) const;
  AudioVoice* Allocate();
  AudioVoice* StealOldestOneShot();
  void Release(AudioVoice& voice);
  void Start(AudioVoice& voice);
  bool WrapOrFinish(AudioVoice& voice);
  // Adds the voice into `interleavedStereo`, or only advances it when that is null.
  void MixVoice(AudioVoice& voice, float* interleavedStereo, int frames);
  AudioSourceId IdOf(const AudioVoice& voice) const;

  int sampleRate_;
  float masterVolume_ = 1.0f;
  bool muted_ = false;
  bool held_ = false;
  std::uint64_t startCounter_ = 0;
  std::function<void(std::string_view)> playListener_;
  std::array<AudioVoice, kVoiceCount> voices_{};
};

}  // namespace engine
