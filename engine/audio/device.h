// Desktop sound output: tops up the default SDL audio device's queue from the main thread each
// frame (no audio callback, no threads of ours). With no device the game runs silent, and the
// mixer still advances in game time so sounds end when they would have.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/mixer.h"

namespace engine {

class AudioDevice {
 public:
  // Enough queued sound to ride out a slow frame at 60 fps while keeping latency low.
  static constexpr double kDefaultLeadSeconds = 0.08;

  // The mixer must outlive the device.
  explicit AudioDevice(Mixer& mixer, double leadSeconds = kDefaultLeadSeconds);
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Opens the default output (float stereo at the mixer's rate), honouring SDL_AUDIODRIVER.
  // Returns false when there is none: the log says "no audio device" once and sound is silent.
  bool Open();
  void Close();
  bool isOpen() const { return device_ != 0; }

  // Call once a frame. With a device, renders enough to refill its queue to the lead; without
  // one, advances the mixer by `frameSeconds` and discards the sound.
  void Pump(double frameSeconds);
  double queuedSeconds() const;

 private:
  void QueueFrames(int frames);
  void ReportSilent(std::string_view reason);

  Mixer& mixer_;
  double leadSeconds_;
  std::uint32_t device_ = 0;      // SDL's id of the open device; 0 when silent
  bool reportedSilent_ = false;   // the "no audio device" line is written only once
  double pendingFrames_ = 0.0;    // part of a frame carried between silent pumps
  std::vector<float> scratch_;    // one chunk of interleaved stereo, reused every pump
};

}  // namespace engine
