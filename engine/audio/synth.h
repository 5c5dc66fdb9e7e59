// Sound generation by code: oscillators, sweeps, envelopes, a low-pass filter and a tiny note
// sequencer, enough to write each of the game's sounds (engine hum, coin, beeps, jingles,
// music loops) in a few lines. Everything is deterministic: the same calls give the same samples.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/clip.h"

namespace engine {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Loudness over the life of one sound. The release fades the last `release` seconds of the
// sound to silence, so a note's duration includes its release.
struct Envelope {
  float attack = 0.005f;  // seconds from silence to full level
  float decay = 0.0f;     // seconds from full level down to the sustain level
  float sustain = 1.0f;   // level held after the decay, 0..1
  float release = 0.02f;  // seconds fading to silence at the end
};

// One note of a sequence.
struct Note {
  float frequency = 440.0f;             // Hz; Synth::Semitone(n) names notes by semitone
  float start = 0.0f;                   // seconds from the start of the sequence
  float duration = 0.25f;               // seconds, release included
  Waveform waveform = Waveform::Square; // the oscillator that plays it
  float volume = 1.0f;                  // peak level, 0..1
  Envelope envelope{};                  // shape of its loudness
};

// A mono sound being built, at Synth::kSampleRate samples per second.
using Signal = std::vector<float>;

class Synth {
 public:
  static constexpr int kSampleRate = AudioClip::kDefaultSampleRate;

  // The frequency `steps` semitones above (or below, when negative) the A at 440 Hz.
  static float Semitone(float steps);
  static int SampleCount(float seconds);

  static Signal Silence(float seconds);
  // A steady oscillator. Noise draws a new random level `frequency` times a second (a low
  // rate rumbles, the sample rate hisses) from its own fixed-seed generator.
  static Signal Tone(Waveform waveform, float frequency, float seconds, float volume = 1.0f);
  // An oscillator gliding from one frequency to another, evenly in pitch (a rocket's whine).
  static Signal Sweep(Waveform waveform, float fromHz, float toHz, float seconds,
                      float volume = 1.0f);

  static void ApplyEnvelope(Signal& signal, const Envelope& envelope);
  // One-pole low-pass: softens buzzes and turns hiss into a thud. The signal is filtered as a
  // loop, so a looping hum stays seamless.
  static void LowPass(Signal& signal, float cutoffHz);
  // Adds `sound` into `target` from `startSeconds` on, growing target when the sound runs past it.
  static void MixInto(Signal& target, const Signal& sound, float startSeconds, float volume = 1.0f);
  // Each note played with its envelope and mixed at its start. A positive `seconds` gives the
  // exact length (music loops), otherwise the sequence ends when its last note does.
  static Signal Sequence(const std::vector<Note>& notes, float seconds = 0.0f);
  // Scales the signal so that its loudest sample reaches `peak`; silence stays silent.
  static void Normalize(Signal& signal, float peak);

  static ClipPointer MakeClip(std::string name, Signal mono);
  // Left and right of different lengths: the shorter one is padded with silence.
  static ClipPointer MakeStereoClip(std::string name, const Signal& left, const Signal& right);
};

}  // namespace engine
