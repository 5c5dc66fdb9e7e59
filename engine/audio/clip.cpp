#include "engine/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frameCount_(0) {
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument("audio clip '" + name_ + "': channels must be 1 or 2");
  }
  if (sampleRate_ <= 0) {
    throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive");
  }
  if (samples.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("audio clip '" + name_ + "': samples do not fill whole frames");
  }
  frameCount_ = static_cast<int>(samples.size() / static_cast<std::size_t>(channels_));
  // A stray NaN would poison every mix it joins, so it becomes silence here, once.
  samples_.reserve(samples.size());
  for (const float sample : samples) {
    const float clean = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    samples_.push_back(static_cast<std::int16_t>(std::clamp(std::lround(clean * kStoredScale), -32768L, 32767L)));
  }
}

}  // namespace engine
