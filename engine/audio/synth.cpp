#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// The synth's own noise generator (xorshift32). It never touches the game's shared random
// generator, so generating sounds at start-up cannot shift the game's random draws.
class NoiseGenerator {
 public:
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x9E3779B9u;
};

float WaveAt(Waveform waveform, double phase) {
  switch (waveform) {
    case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
    case Waveform::Square: return phase < 0.5 ? 1.0f : -1.0f;
    case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0);
    case Waveform::Triangle: return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
    case Waveform::Noise: break;
  }
  return 0.0f;
}

// A sweep glides evenly in pitch (geometric in frequency); a sweep through zero Hz cannot,
// so it glides in a straight line instead. A steady tone (most notes of the music) skips
// the power, which is the dearest part of writing a sample and gives exactly 1 anyway.
double FrequencyAt(double fromHz, double toHz, double progress) {
  if (fromHz == toHz) {
    return fromHz;
  }
  if (fromHz > 0.0 && toHz > 0.0) {
    return fromHz * std::pow(toHz / fromHz, progress);
  }
  return fromHz + (toHz - fromHz) * progress;
}

Signal Oscillate(Waveform waveform, float fromHz, float toHz, float seconds, float volume) {
  Signal signal(static_cast<std::size_t>(Synth::SampleCount(seconds)));
  NoiseGenerator noise;
  float noiseLevel = noise.Next();
  double phase = 0.0;
  const double count = static_cast<double>(signal.size());
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float value = waveform == Waveform::Noise ? noiseLevel : WaveAt(waveform, phase);
    signal[i] = volume * value;
    phase += FrequencyAt(fromHz, toHz, static_cast<double>(i) / count) / Synth::kSampleRate;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      noiseLevel = noise.Next();
    }
  }
  return signal;
}

// Level of the attack, decay and sustain part at `index`, before the release fade.
float HeldLevel(const Envelope& envelope, std::size_t index) {
  const float t = static_cast<float>(index) / Synth::kSampleRate;
  if (t < envelope.attack) {
    return t / envelope.attack;
  }
  const float afterAttack = t - envelope.attack;
  if (afterAttack < envelope.decay) {
    return 1.0f - (1.0f - envelope.sustain) * afterAttack / envelope.decay;
  }
  return envelope.sustain;
}

}  // namespace

float Synth::Semitone(float steps) { return 440.0f * std::pow(2.0f, steps / 12.0f); }

int Synth::SampleCount(float seconds) {
  if (!(seconds > 0.0f)) {
    return 0;
  }
  return static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

Signal Synth::Silence(float seconds) { return Signal(static_cast<std::size_t>(SampleCount(seconds))); }

Signal Synth::Tone(Waveform waveform, float frequency, float seconds, float volume) {
  return Oscillate(waveform, frequency, frequency, seconds, volume);
}

Signal Synth::Sweep(Waveform waveform, float fromHz, float toHz, float seconds, float volume) {
  return Oscillate(waveform, fromHz, toHz, seconds, volume);
}

void Synth::ApplyEnvelope(Signal& signal, const Envelope& envelope) {
  const double releaseSamples = std::max(0.0, static_cast<double>(envelope.release) * kSampleRate);
  const std::size_t count = signal.size();
  for (std::size_t i = 0; i < count; ++i) {
    const double remaining = static_cast<double>(count - 1 - i);
    const double fade = remaining < releaseSamples ? remaining / releaseSamples : 1.0;
    signal[i] *= HeldLevel(envelope, i) * static_cast<float>(fade);
  }
}

void Synth::LowPass(Signal& signal, float cutoffHz) {
  const float smoothing =
      1.0f - static_cast<float>(std::exp(-kTwoPi * std::max(0.0f, cutoffHz) / kSampleRate));
  // A first pass settles the filter as if the sound had been looping, so a filtered loop
  // joins without a click; a sound that ends in silence starts from silence as before.
  float level = 0.0f;
  for (float sample : signal) {
    level += smoothing * (sample - level);
  }
  for (float& sample : signal) {
    level += smoothing * (sample - level);
    sample = level;
  }
}

void Synth::MixInto(Signal& target, const Signal& sound, float startSeconds, float volume) {
  const std::size_t offset = static_cast<std::size_t>(SampleCount(startSeconds));
  if (target.size() < offset + sound.size()) {
    target.resize(offset + sound.size(), 0.0f);
  }
  for (std::size_t i = 0; i < sound.size(); ++i) {
    target[offset + i] += volume * sound[i];
  }
}

Signal Synth::Sequence(const std::vector<Note>& notes, float seconds) {
  Signal result;
  for (const Note& note : notes) {
    Signal tone = Tone(note.waveform, note.frequency, note.duration, note.volume);
    ApplyEnvelope(tone, note.envelope);
    MixInto(result, tone, note.start);
  }
  if (seconds > 0.0f) {
    result.resize(static_cast<std::size_t>(SampleCount(seconds)), 0.0f);
  }
  return result;
}

void Synth::Normalize(Signal& signal, float peak) {
  float loudest = 0.0f;
  for (float sample : signal) {
    loudest = std::max(loudest, std::abs(sample));
  }
  if (loudest == 0.0f) {
    return;
  }
  for (float& sample : signal) {
    sample *= peak / loudest;
  }
}

ClipPointer Synth::MakeClip(std::string name, Signal mono) {
  return std::make_shared<const AudioClip>(std::move(name), 1, std::move(mono), kSampleRate);
}

ClipPointer Synth::MakeStereoClip(std::string name, const Signal& left, const Signal& right) {
  const std::size_t frames = std::max(left.size(), right.size());
  std::vector<float> interleaved(frames * 2, 0.0f);
  for (std::size_t i = 0; i < left.size(); ++i) {
    interleaved[2 * i] = left[i];
  }
  for (std::size_t i = 0; i < right.size(); ++i) {
    interleaved[2 * i + 1] = right[i];
  }
  return std::make_shared<const AudioClip>(std::move(name), 2, std::move(interleaved), kSampleRate);
}

}  // namespace engine
