// A platform's own output (the browser's Web Audio) takes over from the silent frame advance:
// the mixer then moves exactly as far as the output rendered, and when the output cannot play
// the frame passes in silence at the frame's length, as with no device.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/core/world.h"

namespace engine {
namespace {

class FakeOutput final : public AudioOutput {
 public:
  FakeOutput(bool playing, int framesEachPump) : playing_(playing), frames_(framesEachPump) {}
  bool Pump(Mixer& mixer, double frameSeconds) override {
    pumpedSeconds.push_back(frameSeconds);
    if (!playing_) return false;
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames_));
    mixer.Render(stereo.data(), frames_);
    return true;
  }
  std::vector<double> pumpedSeconds;

 private:
  bool playing_;
  int frames_;
};

struct OutputCase {
  const char* name;
  bool playing;
  float expectedSeconds;  // how far the tone got after one frame of 0.1 s
};
// Failures name the case as its test name does, not as the bytes it is made of.
void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }

class AudioOutputTest : public testing::TestWithParam<OutputCase> {};

TEST_P(AudioOutputTest, MixerAdvancesByWhatTheOutputPlayed) {
  World world;
  auto* audio = world.AddSystem(std::make_unique<AudioSystem>(world));
  auto output = std::make_unique<FakeOutput>(GetParam().playing, AudioClip::kDefaultSampleRate / 50);
  FakeOutput* fake = output.get();
  audio->SetOutput(std::move(output));
  AudioSource tone = audio->mixer().CreateSource();
  tone.SetClip(Synth::MakeClip("hum", Synth::Tone(Waveform::Sine, 220.0f, 5.0f, 0.2f)));
  tone.Play();

  world.Frame(0.1f);

  ASSERT_EQ(fake->pumpedSeconds.size(), 1u);
  EXPECT_NEAR(fake->pumpedSeconds[0], 0.1, 1e-6);
  EXPECT_NEAR(tone.time(), GetParam().expectedSeconds, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Outputs, AudioOutputTest,
                         testing::Values(OutputCase{"Playing", true, 0.02f}, OutputCase{"NotStarted", false, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
