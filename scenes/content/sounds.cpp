#include "scenes/content/sounds.h"

#include <cmath>
#include <vector>

#include "engine/audio/audio_source_component.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "game/feedback/music_controller.h"
#include "game/feedback/praise_controller.h"
#include "game/feedback/sound_controller.h"
#include "game/feedback/sound_cues.h"

namespace scenes {
namespace {

using engine::Envelope;
using engine::Note;
using engine::Signal;
using engine::Synth;
using engine::Waveform;

constexpr float kPeak = 0.8f;

// Semitones above the A at 440 Hz of the notes the tunes use.
constexpr float kC4 = -9, kD4 = -7, kE4 = -5, kF4 = -4, kG4 = -2, kA4 = 0, kC5 = 3, kE5 = 7, kG5 = 10, kC6 = 15;

engine::ClipPointer Finish(const char* name, Signal signal, float peak = kPeak) {
  Synth::Normalize(signal, peak);
  return Synth::MakeClip(name, std::move(signal));
}

Signal Blip(Waveform waveform, float fromHz, float toHz, float seconds, Envelope envelope) {
  Signal signal = Synth::Sweep(waveform, fromHz, toHz, seconds);
  Synth::ApplyEnvelope(signal, envelope);
  return signal;
}

// Low noise shaped to a short knock: what two car bodies sound like meeting.
Signal Thud(float seconds, float cutoffHz) {
  Signal signal = Synth::Tone(Waveform::Noise, 2500.0f, seconds);
  Synth::LowPass(signal, cutoffHz);
  Synth::ApplyEnvelope(signal, {0.002f, seconds * 0.5f, 0.2f, seconds * 0.4f});
  Synth::MixInto(signal, Blip(Waveform::Sine, 140.0f, 60.0f, seconds, {0.002f, 0.0f, 1.0f, seconds * 0.8f}), 0.0f);
  return signal;
}

Signal Melody(const std::vector<float>& semitones, float step, Waveform waveform, float seconds = 0.0f) {
  std::vector<Note> notes;
  for (size_t i = 0; i < semitones.size(); ++i)
    notes.push_back({Synth::Semitone(semitones[i]), step * static_cast<float>(i), step * 1.6f, waveform, 0.6f,
                     {0.01f, 0.05f, 0.6f, step * 0.5f}});
  return Synth::Sequence(notes, seconds);
}

// A music loop: a bass line, chords as arpeggios and a lead, `bars` bars of four beats.
Signal MusicLoop(const std::vector<float>& roots, const std::vector<float>& lead, float beat) {
  std::vector<Note> notes;
  const float bar = beat * 4;
  for (size_t b = 0; b < roots.size(); ++b) {
    const float start = bar * static_cast<float>(b);
    for (int i = 0; i < 4; ++i)
      notes.push_back({Synth::Semitone(roots[b] - 24), start + beat * static_cast<float>(i), beat * 0.9f,
                       Waveform::Triangle, 0.7f, {0.005f, 0.1f, 0.5f, 0.05f}});
    const float chord[] = {0, 4, 7, 12, 7, 4, 0, 4};
    for (int i = 0; i < 8; ++i)
      notes.push_back({Synth::Semitone(roots[b] + chord[i] - 12), start + beat * 0.5f * static_cast<float>(i),
                       beat * 0.45f, Waveform::Square, 0.18f, {0.005f, 0.05f, 0.3f, 0.04f}});
  }
  for (size_t i = 0; i < lead.size(); ++i)
    if (!std::isnan(lead[i]))
      notes.push_back({Synth::Semitone(lead[i]), beat * static_cast<float>(i), beat * 0.95f, Waveform::Saw, 0.25f,
                       {0.01f, 0.1f, 0.5f, 0.08f}});
  Signal signal = Synth::Sequence(notes, bar * static_cast<float>(roots.size()));
  Synth::LowPass(signal, 3000.0f);
  return signal;
}

// A voice-like sound: a buzzing glottal tone whose pitch follows `contour` (Hz at even
// steps), sharpened around two vowel resonances and softened at the ends.
Signal Voice(const std::vector<float>& contour, float seconds, float brightHz) {
  Signal voice;
  const float piece = seconds / static_cast<float>(contour.size() - 1);
  for (size_t i = 0; i + 1 < contour.size(); ++i) {
    Signal glide = Synth::Sweep(Waveform::Saw, contour[i], contour[i + 1], piece);
    Signal formant = Synth::Sweep(Waveform::Sine, contour[i] * 3.0f, contour[i + 1] * 3.0f, piece, 0.5f);
    Synth::MixInto(glide, formant, 0.0f);
    Synth::MixInto(voice, glide, piece * static_cast<float>(i));
  }
  Synth::LowPass(voice, brightHz);
  Synth::ApplyEnvelope(voice, {0.04f, 0.1f, 0.8f, seconds * 0.3f});
  return voice;
}

SoundBank Generate() {
  const float nan = std::nanf("");
  SoundBank bank;
  bank.click = Finish("click", Blip(Waveform::Square, 1800.0f, 900.0f, 0.05f, {0.001f, 0.02f, 0.3f, 0.02f}), 0.5f);
  bank.countdown = Finish("countdown", Blip(Waveform::Square, Synth::Semitone(kA4), Synth::Semitone(kA4), 0.22f,
                                            {0.005f, 0.05f, 0.7f, 0.08f}), 0.6f);
  bank.go = Finish("go", Blip(Waveform::Square, Synth::Semitone(kA4 + 12), Synth::Semitone(kA4 + 12), 0.5f,
                              {0.005f, 0.1f, 0.7f, 0.2f}), 0.7f);
  bank.bump = Finish("bump", Thud(0.25f, 600.0f));
  Signal push = Thud(0.3f, 1500.0f);
  Synth::MixInto(push, Blip(Waveform::Triangle, 300.0f, 1200.0f, 0.35f, {0.01f, 0.0f, 1.0f, 0.2f}), 0.05f, 0.6f);
  bank.push = Finish("push", std::move(push));
  bank.coin = Finish("coin", Synth::Sequence({{Synth::Semitone(kE5 + 12), 0.0f, 0.08f, Waveform::Square, 0.6f},
                                              {Synth::Semitone(kC6 + 5), 0.07f, 0.3f, Waveform::Square, 0.6f,
                                               {0.002f, 0.05f, 0.5f, 0.2f}}}), 0.5f);
  bank.box = Finish("box", Melody({kC5, kE5, kG5, kC6}, 0.06f, Waveform::Triangle));
  Signal launch = Blip(Waveform::Saw, 200.0f, 1400.0f, 0.6f, {0.02f, 0.0f, 1.0f, 0.3f});
  Signal hiss = Synth::Tone(Waveform::Noise, 8000.0f, 0.6f, 0.5f);
  Synth::ApplyEnvelope(hiss, {0.05f, 0.2f, 0.4f, 0.3f});
  Synth::MixInto(launch, hiss, 0.0f);
  Synth::LowPass(launch, 4000.0f);
  bank.rocketLaunch = Finish("rocket_launch", std::move(launch), 0.6f);
  bank.rocketBlast = Finish("rocket_blast", Thud(0.8f, 900.0f), 0.9f);
  bank.win = Finish("win", Melody({kC5, kE5, kG5, kC6, kG5, kC6}, 0.12f, Waveform::Square), 0.6f);
  bank.lose = Finish("lose", Melody({kG4, kF4, kE4, kD4 - 1}, 0.25f, Waveform::Triangle), 0.6f);
  bank.garageMusic = Finish("garage_music",
                            MusicLoop({kC4, kA4 - 12, kF4, kG4},
                                      {kE5, nan, kG5, kE5, kC5, nan, kA4, nan, kC5, kA4, kF4 + 12, nan, kG5, kE5, kD4 + 12, nan},
                                      0.5f), 0.5f);
  bank.raceMusic = Finish("race_music",
                          MusicLoop({kA4 - 12, kF4, kC4, kG4, kA4 - 12, kF4, kG4, kG4},
                                    {kA4, kC5, kE5, kC5, kA4, kC5, kF4 + 12, kE5, kC5, nan, kE5, kG5, kE5, kD4 + 12, kC5, nan},
                                    0.3f), 0.5f);
  bank.praiseWin = Finish("praise_win", Voice({180.0f, 260.0f, 340.0f, 300.0f, 220.0f}, 0.7f, 2400.0f));
  bank.praiseFail = Finish("praise_fail", Voice({240.0f, 210.0f, 170.0f, 130.0f, 110.0f}, 0.9f, 1400.0f));
  return bank;
}

// A controller of type T on an object of its own, with the audio source it plays through.
template <class T>
T* Player(const char* name, bool loop) {
  engine::GameObject* holder = engine::GameObject::Create(name);
  auto* source = holder->AddComponent<engine::AudioSourceComponent>();
  source->playOnAwake = false;
  source->loop = loop;
  T* controller = holder->AddComponent<T>();
  controller->audiosource = source;
  return controller;
}

}  // namespace

const SoundBank& Sounds() {
  static const SoundBank bank = Generate();
  return bank;
}

void BuildSoundPlayers() {
  if (engine::World::Current()->FindObjectOfType<SoundCues>(true)) return;
  const SoundBank& bank = Sounds();
  auto* effects = Player<SoundController>("SoundController", false);
  effects->prop = bank.box;
  effects->push = bank.push;
  effects->collision = bank.bump;
  effects->click = bank.click;
  auto* praise = Player<PraiseController>("PraiseController", false);
  praise->win = bank.praiseWin;
  praise->fail = bank.praiseFail;
  auto* music = Player<MusicController>("MusicController", true);
  music->menuScene = bank.garageMusic;
  music->playScene = bank.raceMusic;
  auto* cues = engine::GameObject::Create("SoundCues")->AddComponent<SoundCues>();
  cues->start = bank.go;
  cues->win = bank.win;
  cues->lose = bank.lose;
  cues->rocket = bank.rocketLaunch;
  cues->blast = bank.rocketBlast;
  cues->coin = bank.coin;
}

}  // namespace scenes
