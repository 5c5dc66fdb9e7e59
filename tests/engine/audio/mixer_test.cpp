/*
 * Renders sound straight from a Mixer into memory and checks samples, play positions and voice
 * counts, with no audio device involved. The helpers build clips with known content, start them on
 * a source and hand back its handle; from then on time moves by the number of frames a test
 * renders or skips. At the mixer's 44100 frames per second, expected values follow from frame
 * counts. Output is interleaved, so a frame takes two samples, left then right. Sources and
 * one-shots draw on the same fixed set of voices, which the later tests fill up and free.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "audio_test_support.h"
#include "engine/audio/synth.h"

namespace engine {
namespace {

using audio_test::Channel;
using audio_test::Peak;
using audio_test::RenderStereo;
using audio_test::ZeroCrossings;

constexpr double kTwoPi = 6.283185307179586;

ClipPointer SineClip(float frequency, float seconds, float volume = 1.0f, std::string name = "sine") {
  return Synth::MakeClip(std::move(name), Synth::Tone(Waveform::Sine, frequency, seconds, volume));
}

// All samples are equal, so an output sample shows the gain applied to the clip directly, whatever
// the position or speed.
ClipPointer ConstantClip(int frames, float level, int sampleRate = 44100) {
  return std::make_shared<const AudioClip>("level", 1, std::vector<float>(frames, level), sampleRate);
}

// The result may be dropped: the handle does not own the sound, and the source goes on playing in
// the mixer without it.
AudioSource PlaySource(Mixer& mixer, ClipPointer clip, float volume = 1.0f) {
  AudioSource source = mixer.CreateSource();
  source.SetClip(std::move(clip));
  source.SetVolume(volume);
  source.Play();
  return source;
}

TEST(MixerRender, PlaysASineAtItsLevelAndFrequency) {
  Mixer mixer;
  PlaySource(mixer, SineClip(440.0f, 1.0f), 0.5f);
  const std::vector<float> out = RenderStereo(mixer, 44100);
  for (int channel = 0; channel < 2; ++channel) {
    // A mono clip reaches both sides at full level. 440 periods cross zero twice each, hence 880,
    // with one to spare for the edges of the buffer.
    const std::vector<float> samples = Channel(out, channel);
    EXPECT_NEAR(Peak(samples), 0.5f, 0.001f);
    EXPECT_NEAR(ZeroCrossings(samples), 880, 1);
  }
}

TEST(MixerRender, SilentWithNothingPlaying) {
  Mixer mixer;
  // A source without a clip takes a voice but adds nothing to the mix.
  mixer.CreateSource();
  EXPECT_EQ(Peak(RenderStereo(mixer, 256)), 0.0f);
}

// The last two fields are the samples expected from a clip whose level is 0.5.
struct LevelCase {
  float volume;
  float pan;
  float master;
  float left;
  float right;
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const LevelCase& c, std::ostream* out) {
  *out << "volume " << c.volume << ", pan " << c.pan << ", master " << c.master;
}

class MixerLevelTest : public testing::TestWithParam<LevelCase> {};

TEST_P(MixerLevelTest, VolumePanAndMasterScaleEachSide) {
  const LevelCase& level = GetParam();
  Mixer mixer;
  mixer.SetMasterVolume(level.master);
  AudioSource source = PlaySource(mixer, ConstantClip(100, 0.5f), level.volume);
  // Set after Play but before the first render, and the very first frame already has to show it:
  // there is no glide to the new pan.
  source.SetPan(level.pan);
  const std::vector<float> out = RenderStereo(mixer, 50);
  EXPECT_FLOAT_EQ(out[0], level.left);
  EXPECT_FLOAT_EQ(out[1], level.right);
}

// Pan turns down the far side and leaves the near one alone. For volume 0.5, pan -0.5 and master
// 0.5 the left is 0.5 * 0.5 * 0.5 = 0.125 and the right half of that. In the last case volume 2
// and pan -3 are held to 1 and -1.
INSTANTIATE_TEST_SUITE_P(Levels, MixerLevelTest,
                         testing::Values(LevelCase{1.0f, 0.0f, 1.0f, 0.5f, 0.5f},
                                         LevelCase{0.5f, 0.0f, 1.0f, 0.25f, 0.25f},
                                         LevelCase{1.0f, -1.0f, 1.0f, 0.5f, 0.0f},
                                         LevelCase{1.0f, 1.0f, 1.0f, 0.0f, 0.5f},
                                         LevelCase{1.0f, 0.5f, 1.0f, 0.25f, 0.5f},
                                         LevelCase{0.5f, -0.5f, 0.5f, 0.125f, 0.0625f},
                                         LevelCase{2.0f, -3.0f, 1.0f, 0.5f, 0.0f}));

// Overloads bend smoothly and in order of loudness, never past full scale.
TEST(MixerRender, SoftClipsLoudMixesToFullScale) {
  float previous = 0.0f;
  // The plain sums are 0.9, 1.8, 3.6 and 14.4. A lone 0.9 already comes out slightly lowered, so
  // the bend begins below full scale, while the 0.5 used in other tests passes unchanged.
  for (int sources : {1, 2, 4, 16}) {
    Mixer mixer;
    for (int i = 0; i < sources; ++i) {
      PlaySource(mixer, ConstantClip(100, 0.9f));
    }
    const float peak = Peak(RenderStereo(mixer, 10));
    // Equal peaks are allowed, since very loud mixes may round to the same value near 1.
    EXPECT_GE(peak, previous) << sources << " sources";
    EXPECT_LE(peak, 1.0f) << sources << " sources";
    if (sources == 1) {
      EXPECT_GT(peak, 0.8f);
      EXPECT_LT(peak, 0.9f);
    }
    previous = peak;
  }
  EXPECT_GT(previous, 0.99f);
}

TEST(MixerRender, KeepsTheChannelsOfAStereoClip) {
  Mixer mixer;
  PlaySource(mixer, Synth::MakeStereoClip("music", Signal(10, 0.5f), Signal(10, -0.25f)));
  const std::vector<float> out = RenderStereo(mixer, 5);
  // Samples 8 and 9 are the left and right of the fifth frame, the last one rendered.
  EXPECT_FLOAT_EQ(out[8], 0.5f);
  EXPECT_FLOAT_EQ(out[9], -0.25f);
}

struct SpeedCase {
  float pitch;
  int clipSampleRate;
  // Works out as 4410 * 44100 / (clipSampleRate * pitch): a 22050 Hz clip at pitch 1 needs 8820
  // frames, at pitch 2 it needs 4410.
  int framesToFinish;  // at the mixer's 44100 Hz, for a clip of 4410 frames
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const SpeedCase& c, std::ostream* out) {
  *out << "pitch " << c.pitch << " of a " << c.clipSampleRate << " Hz clip";
}

class MixerSpeedTest : public testing::TestWithParam<SpeedCase> {};

TEST_P(MixerSpeedTest, FinishesWhenTheClipIsUsedUp) {
  const SpeedCase& speed = GetParam();
  Mixer mixer;
  AudioSource source = PlaySource(mixer, ConstantClip(4410, 0.5f, speed.clipSampleRate));
  source.SetPitch(speed.pitch);
  // Stops one frame short, where the clip must still be at full level. At pitch 0.5 the last of
  // these 8819 frames reads position 8818 * 0.5 = 4409, exactly the clip's last sample.
  const std::vector<float> out = RenderStereo(mixer, speed.framesToFinish - 1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_FLOAT_EQ(out.back(), 0.5f);
  RenderStereo(mixer, 1);
  EXPECT_FALSE(source.isPlaying());
  // A source that reaches its end goes back to the start, just as after Stop.
  EXPECT_EQ(source.time(), 0.0f);
  EXPECT_EQ(Peak(RenderStereo(mixer, 10)), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MixerSpeedTest,
                         testing::Values(SpeedCase{1.0f, 44100, 4410}, SpeedCase{2.0f, 44100, 2205},
                                         SpeedCase{0.5f, 44100, 8820}, SpeedCase{1.0f, 22050, 8820},
                                         SpeedCase{2.0f, 22050, 4410}));

TEST(MixerPitch, RaisesTheFrequencyByThePlaybackRate) {
  Mixer mixer;
  AudioSource source = PlaySource(mixer, SineClip(441.0f, 1.0f));
  source.SetPitch(2.0f);
  // At double speed the 441 Hz tone sounds at 882 Hz; half a second holds 441 periods, so 882
  // crossings, and uses up the whole one-second clip.
  EXPECT_NEAR(ZeroCrossings(Channel(RenderStereo(mixer, 22050), 0)), 882, 2);
}

class MixerLoopTest : public testing::TestWithParam<float> {};

// A clip of exactly ten periods looped must give an unbroken sine: any click at the loop
// point shows as a sample far from the ideal curve.
TEST_P(MixerLoopTest, WrapsWithoutAClickAndKeepsPlaying) {
  const float pitch = GetParam();
  Mixer mixer;
  // The length is written as 1000 frames over the sample rate, because 441 Hz repeats every 100
  // frames and the loop point has to fall on a whole period.
  AudioSource source = PlaySource(mixer, SineClip(441.0f, 1000.0f / 44100.0f, 0.5f));
  source.SetLoop(true);
  source.SetPitch(pitch);
  const std::vector<float> left = Channel(RenderStereo(mixer, 3500), 0);
  for (std::size_t i = 0; i < left.size(); ++i) {
    // At pitch 1.5 some frames fall between samples. Frame 1333 lands at 1999.5, which is 999.5 in
    // the second round, so it must blend the clip's last sample with its first.
    const double ideal = 0.5 * std::sin(kTwoPi * 441.0 * pitch * static_cast<double>(i) / 44100.0);
    ASSERT_NEAR(left[i], ideal, 0.001) << "at frame " << i;
  }
  EXPECT_TRUE(source.isPlaying());
  // 3500 frames at pitch 1.5 cover 5250 clip frames, which leaves the source at 250 of the sixth
  // round; at pitch 1 it stands at 500.
  EXPECT_NEAR(source.time(), std::fmod(3500.0 * pitch, 1000.0) / 44100.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Pitches, MixerLoopTest, testing::Values(1.0f, 1.5f));

// The first `frames` of a lone 440 Hz tone, as an undisturbed mixer plays them.
std::vector<float> PlainTone(int frames) {
  Mixer reference;
  PlaySource(reference, SineClip(440.0f, 1.0f));
  return RenderStereo(reference, frames);
}

TEST(MixerMute, GivesExactSilenceWhileSourcesKeepTime) {
  const std::vector<float> expected = PlainTone(2000);
  Mixer mixer;
  AudioSource source = PlaySource(mixer, SineClip(440.0f, 1.0f));
  mixer.SetMuted(true);
  const std::vector<float> muted = RenderStereo(mixer, 1000);
  EXPECT_EQ(muted, std::vector<float>(2000, 0.0f));
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 1000.0 / 44100.0, 1e-6);

  mixer.SetMuted(false);
  const std::vector<float> after = RenderStereo(mixer, 1000);
  // The offset of 2000 samples is 1000 stereo frames, the stretch that passed under the mute.
  // Exact equality also rules out any fade when sound returns.
  EXPECT_EQ(after, std::vector<float>(expected.begin() + 2000, expected.end()));
}

// A paused game's sound stops where it is and carries on from there, unlike a mute.
TEST(MixerHold, GivesSilenceAndKeepsEverySourceWhereItWas) {
  const std::vector<float> expected = PlainTone(2000);
  Mixer mixer;
  AudioSource source = PlaySource(mixer, SineClip(440.0f, 1.0f));
  const std::vector<float> before = RenderStereo(mixer, 1000);
  mixer.SetHeld(true);
  // Neither the 700 frames rendered nor the 500 skipped while held may count, so the tone resumes
  // at frame 1000 and not at 2200.
  EXPECT_EQ(RenderStereo(mixer, 700), std::vector<float>(1400, 0.0f));
  mixer.Skip(500);
  EXPECT_NEAR(source.time(), 1000.0 / 44100.0, 1e-6);
  mixer.SetHeld(false);
  const std::vector<float> after = RenderStereo(mixer, 1000);
  EXPECT_EQ(after, std::vector<float>(expected.begin() + 2000, expected.end()));
}

TEST(MixerSkip, AdvancesLikeRender) {
  Mixer mixer;
  AudioSource source = PlaySource(mixer, ConstantClip(1000, 0.5f));
  // 600 and 400 frames add up to the clip's 1000, so the second skip ends the source as rendering
  // would.
  mixer.Skip(600);
  EXPECT_NEAR(source.time(), 600.0 / 44100.0, 1e-6);
  mixer.Skip(400);
  EXPECT_FALSE(source.isPlaying());
}

TEST(MixerOneShot, OverlapsAndFreesItsVoiceAtTheEnd) {
  Mixer mixer;
  const ClipPointer hit = ConstantClip(100, 0.5f);
  ASSERT_TRUE(mixer.PlayOneShot(hit, 0.5f));
  ASSERT_TRUE(mixer.PlayOneShot(hit, 0.5f));
  EXPECT_EQ(mixer.activeVoiceCount(), 2);
  // Each shot gives 0.5 * 0.5 = 0.25 and the two sum to 0.5. After 99 of 100 frames both voices
  // are still taken; the last frame gives them back.
  const std::vector<float> out = RenderStereo(mixer, 99);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_EQ(mixer.activeVoiceCount(), 2);
  RenderStereo(mixer, 1);
  EXPECT_EQ(mixer.activeVoiceCount(), 0);
}

TEST(MixerOneShot, FromASourceUsesItsPanAndVolumeBesideItsOwnSound) {
  Mixer mixer;
  AudioSource source = PlaySource(mixer, ConstantClip(100, 0.25f), 0.5f);
  source.SetPan(-1.0f);
  source.PlayOneShot(ConstantClip(100, 0.5f), 0.5f);
  EXPECT_EQ(mixer.activeVoiceCount(), 2);
  const std::vector<float> out = RenderStereo(mixer, 1);
  // The source's own sound is 0.25 * 0.5. The shot is scaled by its own volume and the source's,
  // 0.5 * 0.5 * 0.5, so both add 0.125 on the left, and the pan empties the right.
  EXPECT_FLOAT_EQ(out[0], 0.125f + 0.125f);
  EXPECT_FLOAT_EQ(out[1], 0.0f);
  EXPECT_TRUE(source.isPlaying());
}

TEST(MixerOneShot, TheOldestGivesWayWhenEveryVoiceIsTaken) {
  Mixer mixer;
  std::vector<std::string> started;
  // The name arrives as a view, so it is copied into a string to keep it beyond the call.
  mixer.SetPlayListener([&](std::string_view name) { started.emplace_back(name); });
  const ClipPointer shot = ConstantClip(1000, 0.1f);
  for (int i = 0; i < Mixer::kVoiceCount; ++i) {
    ASSERT_TRUE(mixer.PlayOneShot(shot));
  }
  // A new source never pushes out a playing sound and gets an invalid handle instead; a one-shot
  // does take over a voice.
  EXPECT_FALSE(mixer.CreateSource().valid());
  EXPECT_TRUE(mixer.PlayOneShot(ConstantClip(10, 0.5f)));
  EXPECT_EQ(mixer.activeVoiceCount(), Mixer::kVoiceCount);
  // The voice count stays the same when one shot replaces another, so the extra name heard is what
  // proves the last one started.
  EXPECT_EQ(started.size(), static_cast<std::size_t>(Mixer::kVoiceCount + 1));
}

TEST(MixerOneShot, NothingPlaysWhenSourcesHoldEveryVoice) {
  Mixer mixer;
  // Sources hold their voices even with no clip and nothing playing, and a one-shot may not take
  // one from them.
  for (int i = 0; i < Mixer::kVoiceCount; ++i) {
    ASSERT_TRUE(mixer.CreateSource().valid());
  }
  EXPECT_FALSE(mixer.CreateSource().valid());
  EXPECT_FALSE(mixer.PlayOneShot(ConstantClip(10, 0.5f)));
  EXPECT_FALSE(mixer.PlayOneShot(nullptr));
}

TEST(AudioSourceHandle, StaleIdsAreIgnored) {
  Mixer mixer;
  AudioSource old = mixer.CreateSource();
  old.Destroy();
  AudioSource current = PlaySource(mixer, ConstantClip(100, 0.5f), 0.5f);
  // The new source must sit in the slot the old one left. In another slot the calls below could
  // not touch it anyway, and the test would show nothing.
  ASSERT_EQ(current.id().index, old.id().index);
  EXPECT_FALSE(old.valid());

  old.SetVolume(1.0f);
  old.SetPitch(2.0f);
  old.Stop();
  old.Destroy();
  old.PlayOneShot(ConstantClip(100, 0.5f));
  EXPECT_TRUE(current.isPlaying());
  EXPECT_FLOAT_EQ(current.volume(), 0.5f);
  EXPECT_FLOAT_EQ(current.pitch(), 1.0f);
  // A count of 1 shows that the one-shot asked of the stale handle took no voice.
  EXPECT_EQ(mixer.activeVoiceCount(), 1);
  EXPECT_FALSE(old.isPlaying());
  EXPECT_EQ(old.clip(), nullptr);

  // A handle that was never given a source accepts calls and reports zero time.
  AudioSource nothing;
  nothing.Play();
  EXPECT_FALSE(nothing.valid());
  EXPECT_EQ(nothing.time(), 0.0f);
}

TEST(AudioSourceHandle, PauseHoldsThePlaceAndPlayStartsOver) {
  Mixer mixer;
  AudioSource source = PlaySource(mixer, ConstantClip(1000, 0.5f));
  RenderStereo(mixer, 300);
  source.Pause();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(Peak(RenderStereo(mixer, 100)), 0.0f);
  EXPECT_NEAR(source.time(), 300.0 / 44100.0, 1e-6);
  // The 100 frames rendered during the pause do not count, so 300 + 100 gives 400. Play, unlike
  // UnPause, goes back to the start.
  source.UnPause();
  RenderStereo(mixer, 100);
  EXPECT_NEAR(source.time(), 400.0 / 44100.0, 1e-6);
  source.Play();
  EXPECT_EQ(source.time(), 0.0f);
  // 0.01 s is 441 frames, well inside the clip of 1000.
  source.SetTime(0.01f);
  EXPECT_NEAR(source.time(), 0.01, 1e-4);
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(source.time(), 0.0f);
}

TEST(MixerStopAll, StopsSourcesAndFreesOneShots) {
  Mixer mixer;
  AudioSource music = PlaySource(mixer, ConstantClip(1000, 0.5f));
  mixer.PlayOneShot(ConstantClip(1000, 0.5f));
  mixer.StopAll();
  EXPECT_FALSE(music.isPlaying());
  EXPECT_TRUE(music.valid());
  // The voice left is the music's: a stopped source keeps its voice until it is destroyed, while
  // the one-shot's is given back.
  EXPECT_EQ(mixer.activeVoiceCount(), 1);
  EXPECT_EQ(Peak(RenderStereo(mixer, 10)), 0.0f);
}

TEST(MixerPlayListener, IsToldEachClipAsItStarts) {
  Mixer mixer;
  std::vector<std::string> started;
  mixer.SetPlayListener([&](std::string_view name) { started.emplace_back(name); });
  AudioSource engine = mixer.CreateSource();
  engine.SetClip(SineClip(441.0f, 0.01f, 1.0f, "engine"));
  engine.SetLoop(true);
  engine.Play();
  mixer.PlayOneShot(SineClip(880.0f, 0.01f, 1.0f, "coin"));
  engine.PlayOneShot(SineClip(100.0f, 0.01f, 1.0f, "bump"));
  // Resuming is not a start and must not be reported.
  engine.Pause();
  engine.UnPause();
  // The engine clip is 441 frames long, so it loops four times in here without being reported
  // again.
  RenderStereo(mixer, 2000);
  EXPECT_EQ(started, (std::vector<std::string>{"engine", "coin", "bump"}));
}

// A tune written when first heard: skipping in silence (no device yet) leaves it unwritten,
// and the first render writes it once and plays what was written, at the length it was given.
TEST(MixerClipWrittenWhenHeard, IsWrittenOnceByTheFirstRender) {
  const struct {
    const char* what;
    std::size_t written;  // samples the writer gives for a clip of 100 frames
  } cases[] = {{"as long as promised", 100}, {"too short: filled out with silence", 60}, {"too long: cut", 150}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int writes = 0;
    // The clip is promised 100 frames up front; the writer supplies the samples later and counts
    // how often it is asked.
    auto clip = std::make_shared<const AudioClip>("tune", 1, 100, [&] {
      ++writes;
      return std::vector<float>(c.written, 0.5f);
    });
    Mixer mixer;
    AudioSource source = PlaySource(mixer, clip);
    source.SetLoop(true);
    // 250 frames of a 100-frame loop leave the source at position 50, from the promised length
    // alone.
    mixer.Skip(250);
    EXPECT_EQ(writes, 0);
    EXPECT_DOUBLE_EQ(clip->length(), 100.0 / 44100.0);

    const std::vector<float> out = Channel(RenderStereo(mixer, 100), 0);  // frames 50 to 149, looped
    // Plays the clip through another round to show that the samples are kept and not written
    // again.
    RenderStereo(mixer, 100);
    EXPECT_EQ(writes, 1);
    const std::size_t heard = std::min<std::size_t>(c.written, 100);
    // With 60 samples written, output frames 0 to 9 sound, 10 to 49 are silent, and 50 onwards is
    // the next round. The end passed here must not be 0, which Peak takes as the whole buffer;
    // with 60 or 100 heard it is 10 or 50.
    EXPECT_NEAR(Peak(out, 0, heard - 50), 0.5f, 0.01f);
    if (heard < 100) {
      EXPECT_EQ(Peak(out, heard - 50, 50), 0.0f);
    }
    EXPECT_NEAR(Peak(out, 50, 100), 0.5f, 0.01f);
  }
}

}  // namespace
}  // namespace engine
