// Measurements the audio tests share: levels and zero crossings of rendered sound.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/mixer.h"

namespace engine::audio_test {

// Renders `frames` frames of interleaved stereo from the mixer.
inline std::vector<float> RenderStereo(Mixer& mixer, int frames) {
  std::vector<float> out(2 * static_cast<std::size_t>(frames));
  mixer.Render(out.data(), frames);
  return out;
}

// One channel of interleaved stereo.
inline std::vector<float> Channel(const std::vector<float>& stereo, int channel) {
  std::vector<float> out;
  for (std::size_t i = static_cast<std::size_t>(channel); i < stereo.size(); i += 2) {
    out.push_back(stereo[i]);
  }
  return out;
}

inline float Peak(const std::vector<float>& samples, std::size_t begin = 0, std::size_t end = 0) {
  end = end == 0 ? samples.size() : end;
  float peak = 0.0f;
  for (std::size_t i = begin; i < end; ++i) {
    peak = std::max(peak, std::abs(samples[i]));
  }
  return peak;
}

// Counts sign changes, treating exact zero as positive so a sine that starts at 0 counts once
// per half period.
inline int ZeroCrossings(const std::vector<float>& samples, std::size_t begin = 0,
                         std::size_t end = 0) {
  end = end == 0 ? samples.size() : end;
  int crossings = 0;
  for (std::size_t i = begin + 1; i < end; ++i) {
    if ((samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) {
      ++crossings;
    }
  }
  return crossings;
}

}  // namespace engine::audio_test
