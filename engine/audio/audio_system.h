// The world's sound: owns the mixer every audio source plays on and keeps it moving once a
// frame. With an open output device (a desktop window) the device is topped up; without
// one the mixer advances by the frame's time in silence, so sounds still end on time.
// Every sound that starts becomes a `sound` event of the event log.
#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/core/world.h"

namespace engine {

class AudioDevice;

// A platform's own sound output (the browser's Web Audio), topped up from the mixer once a
// frame in place of the desktop device.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Renders what the output needs and so advances the mixer; false when it cannot play now
  // (not started, or paused), and the frame then passes in silence.
  virtual bool Pump(Mixer& mixer, double frameSeconds) = 0;
};

class AudioSystem final : public WorldSystem {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  Mixer& mixer() { return mixer_; }
  // Opens the default output device (desktop builds only); false when there is none, and
  // the game then runs silent.
  bool OpenDevice();
  bool deviceOpen() const;
  void SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }
  void SetMuted(bool muted) { mixer_.SetMuted(muted); }
  bool muted() const { return mixer_.muted(); }

  void EndFrame() override;

 private:
  World& world_;
  Mixer mixer_;
  std::unique_ptr<AudioDevice> device_;
  std::unique_ptr<AudioOutput> output_;
  double pendingFrames_ = 0.0;  // part of a sample frame carried between silent frames
};

}  // namespace engine
