/*
 * Plays sounds from a fixed pool of voices, which sources reach through ids checked by generation
 * and one-shots borrow until they end. Render and Skip both advance voices through MixVoice, so
 * timing is the same with or without output. Start puts a voice in motion and WrapOrFinish decides
 * what happens at the clip's end.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Below the knee the mix passes untouched, so quiet scenes are exact; above it, peaks bend
// smoothly towards full scale instead of wrapping or cracking.
constexpr float kClipKnee = 0.8f;

// The curve leaves the knee with slope 1, so there is no corner there. An input of 1.0 gives 0.8 +
// 0.2 * tanh(1), about 0.95, and louder input approaches 1.
float SoftClip(float value) {
  const float magnitude = std::abs(value);
  if (magnitude <= kClipKnee) {
    return value;
  }
  const float headroom = 1.0f - kClipKnee;
  const float bent = kClipKnee + headroom * std::tanh((magnitude - kClipKnee) / headroom);
  return std::copysign(bent, value);
}

float Interpolate(const AudioClip& clip, int frame, int next, float fraction, int channel) {
  const float here = clip.Sample(frame, channel);
  return here + (clip.Sample(next, channel) - here) * fraction;
}

}  // namespace

Mixer::Mixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : AudioClip::kDefaultSampleRate) {}

AudioSource Mixer::CreateSource() {
  AudioVoice* voice = Allocate();
  if (voice == nullptr) {
    return AudioSource();
  }
  // Allocate leaves the slot Free, so it must be claimed here or the next call would hand out the
  // same one.
  voice->state = VoiceState::Stopped;
  return AudioSource(this, IdOf(*voice));
}

bool Mixer::PlayOneShot(ClipPointer clip, float volume, float pitch, float pan, AudioSourceId playedBy) {
  if (clip == nullptr) {
    return false;
  }
  AudioVoice* voice = Allocate();
  if (voice == nullptr) {
    voice = StealOldestOneShot();
  }
  if (voice == nullptr) {
    return false;
  }
  // The slot is in its default state here, so loop is false and the sound ends by itself.
  voice->clip = std::move(clip);
  voice->volume = std::clamp(volume, 0.0f, 1.0f);
  voice->pitch = std::clamp(pitch, 0.0f, 8.0f);
  voice->pan = std::clamp(pan, -1.0f, 1.0f);
  voice->oneShot = true;
  voice->playedBy = playedBy;
  Start(*voice);
  return true;
}

void Mixer::SilenceOneShotsOf(AudioSourceId source) {
  // One-shots played directly on the mixer carry this default id, and without the check they would
  // all match it.
  if (source.generation == 0) return;
  for (AudioVoice& voice : voices_)
    if (voice.oneShot && voice.playedBy == source) voice.volume = 0.0f;
}

void Mixer::StopAll() {
  for (AudioVoice& voice : voices_) {
    if (voice.oneShot) {
      Release(voice);
    } else if (voice.state != VoiceState::Free) {
      // The slot keeps its generation and clip, so the source's handle stays valid and can play
      // again.
      voice.state = VoiceState::Stopped;
      voice.position = 0.0;
    }
  }
}

void Mixer::SetMasterVolume(float volume) { masterVolume_ = std::clamp(volume, 0.0f, 1.0f); }

void Mixer::SetPlayListener(std::function<void(std::string_view clipName)> listener) {
  playListener_ = std::move(listener);
}

void Mixer::Render(float* interleavedStereo, int frames) {
  if (frames <= 0) {
    return;
  }
  // Cleared before the held check, because voices add to the buffer and a held mixer must still
  // hand back silence.
  std::fill(interleavedStereo, interleavedStereo + 2 * frames, 0.0f);
  if (held_) return;
  for (AudioVoice& voice : voices_) {
    MixVoice(voice, interleavedStereo, frames);
  }
  for (int i = 0; i < 2 * frames; ++i) {
    // Muting comes after mixing, so positions have already advanced and sounds stay in time.
    interleavedStereo[i] = muted_ ? 0.0f : SoftClip(interleavedStereo[i] * masterVolume_);
  }
}

void Mixer::Skip(int frames) {
  if (held_) return;
  for (AudioVoice& voice : voices_) {
    MixVoice(voice, nullptr, frames);
  }
}

int Mixer::activeVoiceCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const AudioVoice& voice) {
    return voice.state != VoiceState::Free;
  }));
}

AudioVoice* Mixer::Find(AudioSourceId id) {
  if (id.index >= voices_.size()) {
    return nullptr;
  }
  AudioVoice& voice = voices_[id.index];
  // One-shots are hidden from lookup, so no handle can control one.
  const bool live = voice.state != VoiceState::Free && !voice.oneShot;
  return live && voice.generation == id.generation ? &voice : nullptr;
}

const AudioVoice* Mixer::Find(AudioSourceId id) const {
  return const_cast<Mixer*>(this)->Find(id);
}

AudioVoice* Mixer::Allocate() {
  for (AudioVoice& voice : voices_) {
    if (voice.state == VoiceState::Free) {
      return &voice;
    }
  }
  return nullptr;
}

AudioVoice* Mixer::StealOldestOneShot() {
  AudioVoice* oldest = nullptr;
  for (AudioVoice& voice : voices_) {
    if (voice.oneShot && (oldest == nullptr || voice.startOrder < oldest->startOrder)) {
      oldest = &voice;
    }
  }
  if (oldest != nullptr) {
    // Releasing first drops the old clip and settings, so the caller gets the slot as if it had
    // been free.
    Release(*oldest);
  }
  return oldest;
}

// Resets the slot to its defaults under a new generation, so old ids to it go stale.
void Mixer::Release(AudioVoice& voice) {
  // When the counter overflows it skips 0, which is kept for ids that name nothing.
  const std::uint32_t next = voice.generation + 1;
  voice = AudioVoice{};
  voice.generation = next == 0 ? 1 : next;
}

void Mixer::Start(AudioVoice& voice) {
  if (voice.clip == nullptr) {
    return;
  }
  voice.state = VoiceState::Playing;
  voice.position = 0.0;
  voice.startOrder = ++startCounter_;
  if (playListener_) {
    playListener_(voice.clip->name());
  }
}

// Returns true when the voice goes on playing from the start of its loop.
bool Mixer::WrapOrFinish(AudioVoice& voice) {
  const double frameCount = voice.clip->frameCount();
  if (voice.loop && frameCount > 0.0) {
    // Keeps the overshoot so loops don't drift: position 1000.5 in a 1000-frame clip becomes 0.5.
    // An empty clip never gets here, as fmod by zero gives NaN.
    voice.position = std::fmod(voice.position, frameCount);
    return true;
  }
  if (voice.oneShot) {
    Release(voice);
  } else {
    voice.state = VoiceState::Stopped;
    voice.position = 0.0;
  }
  return false;
}

void Mixer::MixVoice(AudioVoice& voice, float* interleavedStereo, int frames) {
  if (voice.state != VoiceState::Playing) {
    return;
  }
  const AudioClip& clip = *voice.clip;
  // Only audible mixing reads samples, so a skipped voice needs just the clip's length and never
  // has its samples written.
  if (interleavedStereo != nullptr) clip.Prepare();
  const int frameCount = clip.frameCount();
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz mixer moves 0.5 a
  // frame.
  const double step = static_cast<double>(voice.pitch) * clip.sampleRate() / sampleRate_;
  // Balance rather than equal-power panning: a centred sound plays at its full volume.
  const float leftGain = voice.volume * (voice.pan > 0.0f ? 1.0f - voice.pan : 1.0f);
  const float rightGain = voice.volume * (voice.pan < 0.0f ? 1.0f + voice.pan : 1.0f);
  // A mono clip gives channel 0 here, so both sides read the same samples.
  const int rightChannel = clip.channels() - 1;
  for (int i = 0; i < frames; ++i) {
    // Returns at once when the voice has finished, since releasing a one-shot may have dropped the
    // last pointer to the clip.
    if (voice.position >= frameCount && !WrapOrFinish(voice)) {
      return;
    }
    if (interleavedStereo != nullptr) {
      const int frame = static_cast<int>(voice.position);
      // The last frame blends into the first when looping, for a smooth join, and otherwise into
      // itself to stay within the clip.
      const int next = frame + 1 < frameCount ? frame + 1 : (voice.loop ? 0 : frame);
      const float fraction = static_cast<float>(voice.position - frame);
      interleavedStereo[2 * i] += leftGain * Interpolate(clip, frame, next, fraction, 0);
      interleavedStereo[2 * i + 1] += rightGain * Interpolate(clip, frame, next, fraction, rightChannel);
    }
    voice.position += step;
  }
  // Ends a voice that reached its end on the block's last step now, so it doesn't count as playing
  // until the next block.
  if (voice.position >= frameCount) {
    WrapOrFinish(voice);
  }
}

AudioSourceId Mixer::IdOf(const AudioVoice& voice) const {
  return AudioSourceId{static_cast<std::uint32_t>(&voice - voices_.data()), voice.generation};
}

}  // namespace engine
