// The game's sounds, all made here. Sections, in order: notes, finishing and the kinds of
// signal (blips, thuds, melodies, music loops, voices); the bank's recipes, the garage's and
// the race's; making a clip; the sound players and handing them their clips; the banks and
// the players of a scene.
#include "scenes/content/sounds.h"

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_source_component.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"
#include "game/feedback/music_controller.h"
#include "game/feedback/praise_controller.h"
#include "game/feedback/sound_controller.h"
#include "game/feedback/sound_cues.h"
#include "scenes/content/content_backlog.h"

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

// A music loop lasts a bar of four beats for each root of its bass line.
float LoopSeconds(const std::vector<float>& roots, float beat) { return beat * 4 * static_cast<float>(roots.size()); }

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
  Signal signal = Synth::Sequence(notes, LoopSeconds(roots, beat));
  Synth::LowPass(signal, 3000.0f);
  return signal;
}

// A music loop as a clip that is written when it is first heard, not when it is made.
engine::ClipPointer MusicWhenHeard(const char* name, std::vector<float> roots, std::vector<float> lead, float beat,
                                   float peak) {
  const int frames = Synth::SampleCount(LoopSeconds(roots, beat));
  auto write = [roots = std::move(roots), lead = std::move(lead), beat, peak] {
    Signal signal = MusicLoop(roots, lead, beat);
    Synth::Normalize(signal, peak);
    return signal;
  };
  return std::make_shared<const engine::AudioClip>(name, 1, frames, std::move(write), Synth::kSampleRate);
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

constexpr float kRest = std::numeric_limits<float>::quiet_NaN();  // a beat of the lead line with no note

// A clip of the bank and the code that writes it.
struct Recipe {
  engine::ClipPointer SoundBank::*clip;
  engine::ClipPointer (*make)();
};

// Every clip of the bank is in one of the two lists below.
// What the garage plays: made before it opens. Its music is written only when first heard:
// the sound device opens once the garage is on screen, so the tune does not hold up its
// first picture, and a run without sound never writes it.
const Recipe kGarageClips[] = {
    {&SoundBank::click,
     [] { return Finish("click", Blip(Waveform::Square, 1800.0f, 900.0f, 0.05f, {0.001f, 0.02f, 0.3f, 0.02f}), 0.5f); }},
    {&SoundBank::garageMusic,
     [] {
       return MusicWhenHeard("garage_music", {kC4, kA4 - 12, kF4, kG4},
                             {kE5, kRest, kG5, kE5, kC5, kRest, kA4, kRest, kC5, kA4, kF4 + 12, kRest, kG5, kE5, kD4 + 12, kRest},
                             0.5f, 0.5f);
     }},
};

// What only a race plays: made in the garage's idle frames (content_backlog.h).
const Recipe kRaceClips[] = {
    {&SoundBank::countdown,
     [] {
       return Finish("countdown", Blip(Waveform::Square, Synth::Semitone(kA4), Synth::Semitone(kA4), 0.22f,
                                       {0.005f, 0.05f, 0.7f, 0.08f}), 0.6f);
     }},
    {&SoundBank::go,
     [] {
       return Finish("go", Blip(Waveform::Square, Synth::Semitone(kA4 + 12), Synth::Semitone(kA4 + 12), 0.5f,
                                {0.005f, 0.1f, 0.7f, 0.2f}), 0.7f);
     }},
    {&SoundBank::bump, [] { return Finish("bump", Thud(0.25f, 600.0f)); }},
    {&SoundBank::push,
     [] {
       Signal push = Thud(0.3f, 1500.0f);
       Synth::MixInto(push, Blip(Waveform::Triangle, 300.0f, 1200.0f, 0.35f, {0.01f, 0.0f, 1.0f, 0.2f}), 0.05f, 0.6f);
       return Finish("push", std::move(push));
     }},
    {&SoundBank::coin,
     [] {
       return Finish("coin", Synth::Sequence({{Synth::Semitone(kE5 + 12), 0.0f, 0.08f, Waveform::Square, 0.6f},
                                              {Synth::Semitone(kC6 + 5), 0.07f, 0.3f, Waveform::Square, 0.6f,
                                               {0.002f, 0.05f, 0.5f, 0.2f}}}), 0.5f);
     }},
    {&SoundBank::box, [] { return Finish("box", Melody({kC5, kE5, kG5, kC6}, 0.06f, Waveform::Triangle)); }},
    {&SoundBank::rocketLaunch,
     [] {
       Signal launch = Blip(Waveform::Saw, 200.0f, 1400.0f, 0.6f, {0.02f, 0.0f, 1.0f, 0.3f});
       Signal hiss = Synth::Tone(Waveform::Noise, 8000.0f, 0.6f, 0.5f);
       Synth::ApplyEnvelope(hiss, {0.05f, 0.2f, 0.4f, 0.3f});
       Synth::MixInto(launch, hiss, 0.0f);
       Synth::LowPass(launch, 4000.0f);
       return Finish("rocket_launch", std::move(launch), 0.6f);
     }},
    {&SoundBank::rocketBlast, [] { return Finish("rocket_blast", Thud(0.8f, 900.0f), 0.9f); }},
    {&SoundBank::win, [] { return Finish("win", Melody({kC5, kE5, kG5, kC6, kG5, kC6}, 0.12f, Waveform::Square), 0.6f); }},
    {&SoundBank::lose, [] { return Finish("lose", Melody({kG4, kF4, kE4, kD4 - 1}, 0.25f, Waveform::Triangle), 0.6f); }},
    {&SoundBank::raceMusic,
     [] {
       return Finish("race_music",
                     MusicLoop({kA4 - 12, kF4, kC4, kG4, kA4 - 12, kF4, kG4, kG4},
                               {kA4, kC5, kE5, kC5, kA4, kC5, kF4 + 12, kE5, kC5, kRest, kE5, kG5, kE5, kD4 + 12, kC5, kRest},
                               0.3f), 0.5f);
     }},
    {&SoundBank::praiseWin, [] { return Finish("praise_win", Voice({180.0f, 260.0f, 340.0f, 300.0f, 220.0f}, 0.7f, 2400.0f)); }},
    {&SoundBank::praiseFail, [] { return Finish("praise_fail", Voice({240.0f, 210.0f, 170.0f, 130.0f, 110.0f}, 0.9f, 1400.0f)); }},
};

// Made once a run and shared by every world of it; a clip stays empty until it is made.
SoundBank& Bank() {
  static SoundBank bank;
  return bank;
}

void Make(const Recipe& recipe) {
  engine::ClipPointer& clip = Bank().*recipe.clip;
  if (!clip) clip = recipe.make();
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

// Hands every clip made so far to the players; those not made yet stay unset.
void GiveClips(SoundController* effects, PraiseController* praise, MusicController* music, SoundCues* cues) {
  const SoundBank& bank = Bank();
  if (effects) {
    effects->prop = bank.box;
    effects->push = bank.push;
    effects->collision = bank.bump;
    effects->click = bank.click;
  }
  if (praise) {
    praise->win = bank.praiseWin;
    praise->fail = bank.praiseFail;
  }
  if (music) {
    music->menuScene = bank.garageMusic;
    music->playScene = bank.raceMusic;
  }
  if (cues) {
    cues->start = bank.go;
    cues->win = bank.win;
    cues->lose = bank.lose;
    cues->rocket = bank.rocketLaunch;
    cues->blast = bank.rocketBlast;
    cues->coin = bank.coin;
  }
}

// The players of the world the backlog runs in, once the race clips are made.
void GiveClipsToPlayers() {
  const engine::World* world = engine::World::Current();
  if (!world) return;
  GiveClips(world->FindObjectOfType<SoundController>(true), world->FindObjectOfType<PraiseController>(true),
            world->FindObjectOfType<MusicController>(true), world->FindObjectOfType<SoundCues>(true));
}

}  // namespace

const SoundBank& Sounds() {
  for (const Recipe& recipe : kGarageClips) Make(recipe);
  for (const Recipe& recipe : kRaceClips) Make(recipe);
  return Bank();
}

const ShowroomSoundBank& ShowroomSounds() {
  static const ShowroomSoundBank bank = [] {
    ShowroomSoundBank made;
    Signal open = Melody({kC5, kE5, kG5, kC6}, 0.05f, Waveform::Sine);
    Synth::MixInto(open, Blip(Waveform::Triangle, 600.0f, 2400.0f, 0.3f, {0.01f, 0.0f, 1.0f, 0.2f}), 0.0f, 0.3f);
    made.lightOpen = Finish("light_open", std::move(open), 0.55f);
    Signal close = Melody({kC6, kG5, kE5, kC5}, 0.05f, Waveform::Sine);
    Synth::MixInto(close, Blip(Waveform::Triangle, 2400.0f, 500.0f, 0.3f, {0.01f, 0.0f, 1.0f, 0.2f}), 0.0f, 0.3f);
    made.lightClose = Finish("light_close", std::move(close), 0.55f);
    Signal whoosh = Synth::Tone(Waveform::Noise, 6000.0f, 0.55f, 0.6f);
    Synth::LowPass(whoosh, 1800.0f);
    Synth::ApplyEnvelope(whoosh, {0.18f, 0.1f, 0.7f, 0.25f});
    Synth::MixInto(whoosh, Blip(Waveform::Sine, 90.0f, 180.0f, 0.5f, {0.1f, 0.1f, 0.6f, 0.2f}), 0.0f, 0.5f);
    made.explode = Finish("explode", std::move(whoosh), 0.6f);
    made.colorWheel = Finish("color_wheel", Blip(Waveform::Sine, 500.0f, 1500.0f, 0.09f, {0.003f, 0.03f, 0.4f, 0.05f}), 0.5f);
    Signal spray = Synth::Tone(Waveform::Noise, 9000.0f, 0.9f, 0.4f);
    Synth::LowPass(spray, 5000.0f);
    Synth::ApplyEnvelope(spray, {0.05f, 0.3f, 0.5f, 0.4f});
    Synth::MixInto(spray, Melody({kG5, kC6}, 0.12f, Waveform::Sine), 0.55f, 0.5f);
    made.carColorChange = Finish("car_color_change", std::move(spray), 0.5f);
    return made;
  }();
  return bank;
}

void BuildSoundPlayers() {
  if (engine::World::Current()->FindObjectOfType<SoundCues>(true)) return;
  for (const Recipe& recipe : kGarageClips) Make(recipe);
  auto* effects = Player<SoundController>("SoundController", false);
  auto* praise = Player<PraiseController>("PraiseController", false);
  auto* music = Player<MusicController>("MusicController", true);
  auto* cues = engine::GameObject::Create("SoundCues")->AddComponent<SoundCues>();
  GiveClips(effects, praise, music, cues);
  bool pending = false;
  for (const Recipe& recipe : kRaceClips)
    if (!(Bank().*recipe.clip)) {
      QueueContent([&recipe] { Make(recipe); });
      pending = true;
    }
  if (pending) QueueContent(GiveClipsToPlayers);
}

}  // namespace scenes
