// The browser's sound: the mixer's stereo goes to Web Audio through a short queue on the page
// (web/audio.js), topped up once a frame. Browsers hold sound back until the player first
// touches the page, so until then (and while the page is hidden) frames pass in silence.
#pragma once

#include <vector>

#include "engine/audio/audio_system.h"

namespace engine {

class WebAudioOutput final : public AudioOutput {
 public:
  // Enough queued sound to ride out a slow frame, short enough that a crash sounds with it.
  static constexpr double kLeadSeconds = 0.1;

  bool Pump(Mixer& mixer, double frameSeconds) override;

 private:
  std::vector<float> scratch_;  // interleaved stereo, grown once to the lead and reused
};

}  // namespace engine
