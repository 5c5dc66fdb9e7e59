#include "engine/audio/device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/synth.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// SDL reads SDL_AUDIODRIVER each time its audio subsystem starts, and every test closes its
// device, so each test may pick its own driver.
class AudioDeviceTest : public testing::Test {
 protected:
  void UseDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, 1); }
  void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

  AudioSource PlayLongTone() {
    AudioSource source = mixer.CreateSource();
    source.SetClip(Synth::MakeClip("hum", Synth::Tone(Waveform::Saw, 110.0f, 5.0f, 0.2f)));
    source.Play();
    return source;
  }

  Mixer mixer;
  LogCapture log;
};

TEST_F(AudioDeviceTest, DummyDriverOpensPumpsAndCloses) {
  UseDriver("dummy");
  AudioDevice device(mixer);
  ASSERT_TRUE(device.Open());
  EXPECT_TRUE(device.isOpen());
  EXPECT_TRUE(device.Open());
  AudioSource source = PlayLongTone();
  device.Pump(1.0 / 60.0);
  // The first pump fills the queue to the lead whatever the frame time was.
  EXPECT_GT(source.time(), 0.5 * AudioDevice::kDefaultLeadSeconds);
  EXPECT_LE(source.time(), AudioDevice::kDefaultLeadSeconds + 0.001);
  device.Pump(1.0 / 60.0);
  EXPECT_LE(device.queuedSeconds(), AudioDevice::kDefaultLeadSeconds + 0.001);
  device.Close();
  EXPECT_FALSE(device.isOpen());
  device.Close();
  EXPECT_FALSE(log.Contains("no audio device"));
}

TEST_F(AudioDeviceTest, WithoutADriverRunsSilentInGameTime) {
  UseDriver("no-such-driver");
  AudioDevice device(mixer);
  EXPECT_FALSE(device.Open());
  EXPECT_FALSE(device.Open());
  EXPECT_FALSE(device.isOpen());
  int reports = 0;
  for (const LogCapture::Line& line : log.lines()) {
    reports += line.text.find("no audio device") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(reports, 1);

  AudioSource source = PlayLongTone();
  for (int frame = 0; frame < 30; ++frame) {
    device.Pump(1.0 / 60.0);
  }
  EXPECT_NEAR(source.time(), 0.5, 1.0 / 44100.0);
  EXPECT_EQ(device.queuedSeconds(), 0.0);
  device.Close();
}

}  // namespace
}  // namespace engine
