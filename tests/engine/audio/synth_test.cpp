#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "audio_test_support.h"

namespace engine {
namespace {

using audio_test::Peak;
using audio_test::ZeroCrossings;

// A clip keeps 16-bit samples, so what it plays back is within one step of what it was given.
constexpr float kStoredStep = 1.0f / 32768.0f;

struct WaveCase {
  Waveform waveform;
  const char* name;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const WaveCase& c, std::ostream* out) { *out << c.name; }

class OscillatorTest : public testing::TestWithParam<WaveCase> {};

// 441 Hz divides the sample rate into exactly 100 samples a period, so one second holds 441
// whole periods and two zero crossings each.
TEST_P(OscillatorTest, ReachesFullScaleAtTheRequestedFrequency) {
  const Signal tone = Synth::Tone(GetParam().waveform, 441.0f, 1.0f, 0.5f);
  ASSERT_EQ(tone.size(), 44100u);
  EXPECT_NEAR(Peak(tone), 0.5f, 0.001f);
  EXPECT_NEAR(ZeroCrossings(tone), 882, 2);
}

INSTANTIATE_TEST_SUITE_P(Waveforms, OscillatorTest,
                         testing::Values(WaveCase{Waveform::Sine, "sine"},
                                         WaveCase{Waveform::Square, "square"},
                                         WaveCase{Waveform::Saw, "saw"},
                                         WaveCase{Waveform::Triangle, "triangle"}),
                         [](const testing::TestParamInfo<WaveCase>& info) { return info.param.name; });

TEST(SynthNoise, IsRepeatableBoundedAndHeldAtItsRate) {
  const Signal hiss = Synth::Tone(Waveform::Noise, Synth::kSampleRate, 0.5f);
  EXPECT_EQ(hiss, Synth::Tone(Waveform::Noise, Synth::kSampleRate, 0.5f));
  EXPECT_LE(Peak(hiss), 1.0f);
  EXPECT_GT(Peak(hiss), 0.9f);
  double sum = 0.0;
  for (float sample : hiss) {
    sum += sample;
  }
  EXPECT_NEAR(sum / static_cast<double>(hiss.size()), 0.0, 0.02);

  // A 100 Hz rumble holds each level for 441 samples, so it changes about 100 times a second.
  const Signal rumble = Synth::Tone(Waveform::Noise, 100.0f, 1.0f);
  int changes = 0;
  for (std::size_t i = 1; i < rumble.size(); ++i) {
    changes += rumble[i] != rumble[i - 1] ? 1 : 0;
  }
  EXPECT_NEAR(changes, 100, 2);
}

// The glide is even in pitch: 200 Hz to 800 Hz over one second passes 21.45 periods in the
// first tenth of a second and 74.7 in the last tenth.
TEST(SynthSweep, GlidesEvenlyInPitch) {
  const Signal sweep = Synth::Sweep(Waveform::Sine, 200.0f, 800.0f, 1.0f);
  EXPECT_NEAR(ZeroCrossings(sweep, 0, 4410), 43, 2);
  EXPECT_NEAR(ZeroCrossings(sweep, 39690, 44100), 149, 2);
}

TEST(SynthSemitone, NamesNotesFromTheA) {
  EXPECT_FLOAT_EQ(Synth::Semitone(0.0f), 440.0f);
  EXPECT_FLOAT_EQ(Synth::Semitone(12.0f), 880.0f);
  EXPECT_FLOAT_EQ(Synth::Semitone(-12.0f), 220.0f);
  EXPECT_NEAR(Synth::Semitone(3.0f), 523.25f, 0.01f);
}

// On a constant signal the envelope's own shape shows: attack 0.1 s, decay 0.1 s to 0.5, a
// 0.2 s release at the end of one second.
TEST(SynthEnvelope, ShapesAttackDecaySustainAndRelease) {
  Signal level(44100, 1.0f);
  Synth::ApplyEnvelope(level, Envelope{0.1f, 0.1f, 0.5f, 0.2f});
  const struct {
    std::size_t sample;
    float expected;
  } checkpoints[] = {{0, 0.0f},      {2205, 0.5f},  {4410, 1.0f},  {6615, 0.75f},
                     {22050, 0.5f},  {39690, 0.25f}, {44099, 0.0f}};
  for (const auto& point : checkpoints) {
    EXPECT_NEAR(level[point.sample], point.expected, 0.001f) << "at sample " << point.sample;
  }
}

TEST(SynthSequence, SoundsWhereNotesAreAndIsSilentElsewhere) {
  const Signal music = Synth::Sequence(
      {Note{Synth::Semitone(0.0f), 0.0f, 0.2f, Waveform::Sine, 0.8f},
       Note{Synth::Semitone(12.0f), 0.5f, 0.2f, Waveform::Sine, 0.8f}},
      1.0f);
  ASSERT_EQ(music.size(), 44100u);
  EXPECT_GT(Peak(music, 441, 8379), 0.7f);
  EXPECT_EQ(Peak(music, 8820, 22050), 0.0f);
  EXPECT_GT(Peak(music, 22491, 30429), 0.7f);
  EXPECT_EQ(Peak(music, 30870, 44100), 0.0f);
  // 0.1 s inside each note: the second is an octave above the first.
  EXPECT_NEAR(ZeroCrossings(music, 2205, 6615), 88, 2);
  EXPECT_NEAR(ZeroCrossings(music, 24255, 28665), 176, 2);
}

TEST(SynthSequence, EndsWithItsLastNoteWhenNoLengthIsGiven) {
  const Signal jingle = Synth::Sequence({Note{440.0f, 0.3f, 0.2f}, Note{660.0f, 0.1f, 0.1f}});
  EXPECT_EQ(jingle.size(), static_cast<std::size_t>(Synth::SampleCount(0.5f)));
}

TEST(SynthLowPass, KeepsLowTonesAndDampsHighOnes) {
  const struct {
    float frequency;
    float minimumPeak;
    float maximumPeak;
  } cases[] = {{50.0f, 0.9f, 1.0f}, {8000.0f, 0.0f, 0.05f}};
  for (const auto& tone : cases) {
    Signal signal = Synth::Tone(Waveform::Sine, tone.frequency, 0.5f);
    Synth::LowPass(signal, 200.0f);
    const float peak = Peak(signal, signal.size() / 2);
    EXPECT_GE(peak, tone.minimumPeak) << tone.frequency << " Hz";
    EXPECT_LE(peak, tone.maximumPeak) << tone.frequency << " Hz";
  }
}

// Ten whole periods filtered: the step from the last sample back to the first must be no
// bigger than the steps inside, or the looping hum would click once a loop.
TEST(SynthLowPass, KeepsALoopSeamless) {
  Signal loop = Synth::Tone(Waveform::Sine, 441.0f, 1000.0f / Synth::kSampleRate);
  Synth::LowPass(loop, 200.0f);
  float largestStep = 0.0f;
  for (std::size_t i = 1; i < loop.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(loop[i] - loop[i - 1]));
  }
  EXPECT_LE(std::abs(loop.front() - loop.back()), 1.01f * largestStep);
}

TEST(SynthMixInto, AddsAtTheOffsetAndGrowsTheTarget) {
  Signal target(10, 0.25f);
  Synth::MixInto(target, Signal(10, 0.5f), 5.0f / Synth::kSampleRate, 0.5f);
  ASSERT_EQ(target.size(), 15u);
  EXPECT_FLOAT_EQ(target[4], 0.25f);
  EXPECT_FLOAT_EQ(target[5], 0.5f);
  EXPECT_FLOAT_EQ(target[14], 0.25f);
}

TEST(SynthNormalize, ScalesToThePeakAndLeavesSilenceAlone) {
  Signal signal{0.1f, -0.2f, 0.05f};
  Synth::Normalize(signal, 0.8f);
  EXPECT_FLOAT_EQ(signal[1], -0.8f);
  EXPECT_FLOAT_EQ(signal[0], 0.4f);
  Signal silence(4, 0.0f);
  Synth::Normalize(silence, 1.0f);
  EXPECT_EQ(silence, Signal(4, 0.0f));
}

TEST(SynthClips, CarryNameLayoutAndLength) {
  const ClipPointer mono = Synth::MakeClip("coin", Synth::Silence(0.25f));
  EXPECT_EQ(mono->name(), "coin");
  EXPECT_EQ(mono->channels(), 1);
  EXPECT_EQ(mono->sampleRate(), 44100);
  EXPECT_DOUBLE_EQ(mono->length(), 0.25);

  const ClipPointer stereo = Synth::MakeStereoClip("music", Signal{0.5f, 0.5f}, Signal{-0.5f});
  ASSERT_EQ(stereo->frameCount(), 2);
  EXPECT_NEAR(stereo->Sample(0, 1), -0.5f, kStoredStep);
  EXPECT_NEAR(stereo->Sample(1, 0), 0.5f, kStoredStep);
  EXPECT_EQ(stereo->Sample(1, 1), 0.0f);
}

TEST(AudioClipTest, ClampsSamplesAndSilencesNotANumber) {
  const AudioClip clip("loud", 1, {1.5f, -3.0f, std::numeric_limits<float>::quiet_NaN(), 0.25f});
  const float expected[] = {1.0f, -1.0f, 0.0f, 0.25f};
  for (int frame = 0; frame < 4; ++frame) EXPECT_NEAR(clip.Sample(frame, 0), expected[frame], kStoredStep) << frame;
}

TEST(AudioClipTest, RejectsLayoutsItCannotPlay) {
  EXPECT_THROW(AudioClip("three", 3, std::vector<float>(6)), std::invalid_argument);
  EXPECT_THROW(AudioClip("odd", 2, std::vector<float>(3)), std::invalid_argument);
  EXPECT_THROW(AudioClip("rateless", 1, std::vector<float>(4), 0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
