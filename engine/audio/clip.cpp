#include "engine/audio/clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples, int sampleRate)
    : AudioClip(std::move(name), channels, 0, nullptr, sampleRate) {
  if (samples.size() % static_cast<std::size_t>(channels_) != 0) {
    throw std::invalid_argument("audio clip '" + name_ + "': samples do not fill whole frames");
  }
  frameCount_ = static_cast<int>(samples.size() / static_cast<std::size_t>(channels_));
  Store(samples);
}

AudioClip::AudioClip(std::string name, int channels, int frameCount, SampleWriter write, int sampleRate)
    : name_(std::move(name)), channels_(channels), sampleRate_(sampleRate), frameCount_(frameCount),
      write_(std::move(write)) {
  if (channels_ != 1 && channels_ != 2) {
    throw std::invalid_argument("audio clip '" + name_ + "': channels must be 1 or 2");
  }
  if (sampleRate_ <= 0) {
    throw std::invalid_argument("audio clip '" + name_ + "': sample rate must be positive");
  }
  if (frameCount_ < 0) {
    throw std::invalid_argument("audio clip '" + name_ + "': a negative length");
  }
}

void AudioClip::Prepare() const {
  if (!write_) return;
  std::vector<float> samples = std::exchange(write_, nullptr)();
  // Sources have been timed by the length given; a writer that disagrees is cut or filled
  // out with silence to it rather than stopping the game over a sound.
  samples.resize(static_cast<std::size_t>(frameCount_) * static_cast<std::size_t>(channels_), 0.0f);
  Store(samples);
}

void AudioClip::Store(const std::vector<float>& samples) const {
  // A stray NaN would poison every mix it joins, so it becomes silence here, once.
  samples_.reserve(samples.size());
  for (const float sample : samples) {
    const float clean = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
    samples_.push_back(static_cast<std::int16_t>(std::clamp(std::lround(clean * kStoredScale), -32768L, 32767L)));
  }
}

}  // namespace engine
